/*
 * Runs command lines and reads files for the engine, turning exceptions into a plain answer.
 */
#include "topic/engine/clsFunctionality.h"

#include "platform/base/Error.h"
#include "topic/engine/Interpreter.h"

namespace topic {

using namespace platform;

bool clsFunctionality::Interpret(std::string_view commandLine) {
    try {
        Interpreter(*this, commandLine).Run();
        // Also reached when the line was no command.
        return true;
    } catch (const std::exception& cause) {
        mHost.ShowBox({Error::From(cause, "Unable to process command: ").Description()});
        return false;
    }
}

std::optional<std::string> clsFunctionality::TryRead(const std::string& fileSpec) const {
    std::optional<std::string> text;
    // A failed read leaves the text unset, which differs from an empty file.
    CarryOn([&] { text = NewFile().ReadAll(fileSpec); });
    return text;
}

} // namespace topic
