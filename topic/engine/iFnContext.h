#pragma once

#include <string>
#include <string_view>

#include "topic/engine/clsConsiderations.h"

namespace topic {

class clsFunctionality;

// The topic that commands and the window work on.
class iFnContext {
public:
    explicit iFnContext(clsFunctionality& engine) : mEngine(engine) {}

    TopicRef Selection() const { return mSelection; }

    // Announces the topic, which may be none. Refused with a response while a clustering runs.
    void SetSelection(TopicRef topic);

    // Has the window show the selected topic afresh.
    void Reselect() { SetSelection(mSelection); }

    void ConsiderAs(std::string name, TopicRef topic) {
        mConsiderations.Add({std::move(topic), std::move(name)});
    }
    const clsConsideration* Consideration(std::string_view name) const { return mConsiderations.Item(name); }

private:
    clsFunctionality& mEngine;
    TopicRef mSelection;
    clsConsiderations mConsiderations;
};

} // namespace topic
