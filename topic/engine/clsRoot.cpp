/*
 * Gives the root an empty topic, then an engine that refers back to it.
 */
#include "topic/engine/clsRoot.h"

#include "topic/engine/clsFunctionality.h"

namespace topic {

clsRoot::clsRoot(platform::Host& host) {
    Topic = std::make_shared<clsTopic>();
    Functionality = std::make_shared<clsFunctionality>(host, Root());
}

} // namespace topic
