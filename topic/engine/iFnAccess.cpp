/*
 * Looks topics up in the root's TopicSpace, either by scanning the names or by the path as key,
 * and gives null where nothing matches.
 */
#include "topic/engine/iFnAccess.h"

#include "topic/engine/clsFunctionality.h"

namespace topic {

TopicRef iFnAccess::FindTopic(std::string_view name) const {
    for (const TopicRef& topic : mEngine.Root().TopicSpace) {
        if (platform::EqualsNoCase(topic->Name, name))
            return topic;
    }
    return nullptr;
}

TopicRef iFnAccess::GetTopic(std::string_view path) const {
    const TopicRef* topic = mEngine.Root().TopicSpace.Item(path);
    return topic ? *topic : nullptr;
}

} // namespace topic
