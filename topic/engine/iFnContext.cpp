/*
 * Keeps the selected topic and passes each accepted change on to the considerations, the engine's
 * handlers and the response line, in that order.
 */
#include "topic/engine/iFnContext.h"

#include "topic/engine/clsFunctionality.h"

namespace topic {

void iFnContext::SetSelection(TopicRef topic) {
    if (mEngine.Data().IterationEnabled()) {
        mEngine.CommandResponse("Selection cannot be changed during iteration");
        return;
    }
    mSelection = std::move(topic);
    const TopicRef selected = mSelection; // a handler may select another
    // Recorded before the announcement, so handlers can already look it up.
    ConsiderAs("Selected", selected);
    mEngine.TopicSelected(selected);
    if (selected)
        mEngine.CommandResponse("Topic selected: " + selected->Name);
}

} // namespace topic
