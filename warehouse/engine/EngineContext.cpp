/*
 * Passes messages and boxes on to the host for as long as the window is open.
 */
#include "warehouse/engine/EngineContext.h"

#include "platform/base/Paths.h"

namespace warehouse {

using namespace platform;

std::string EngineContext::DataFile(std::string_view name) const {
    return JoinPath(DataPath, name);
}

void EngineContext::RunMessages() const {
    Host.RunMessages();
    // Read after the messages have run, since one of them may set it.
    if (Closed)
        throw Stopped();
}

void EngineContext::ShowBox(const Box& box) const {
    if (!Closed)
        Host.ShowBox(box);
}

void EngineContext::ReportFailure(const std::string& text) const {
    ShowBox({text, Icon::Critical});
    Events.CommandResponse(text);
}

} // namespace warehouse
