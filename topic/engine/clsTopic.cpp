/*
 * Works out topic paths from the chain of parents at each call, so a renamed parent shows in the
 * paths below it.
 */
#include "topic/engine/clsTopic.h"

#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace topic {

using namespace platform;

void iTopicStructure::SetParent(const TopicRef& parent) {
    mParent = parent;
    // The parent is held weakly, so its path is noted now for use once it is gone.
    mFirstParentPath = parent ? parent->Path() : std::string();
}

std::string iTopicStructure::ParentPath() const {
    const TopicRef parent = Parent();
    return parent ? parent->Path() : mFirstParentPath;
}

std::string clsTopic::Path() const {
    // A top topic "A1" has an empty parent path and gives "\A1"; its child "B8" gives "\A1\B8".
    return Concat(Structure.ParentPath(), TopicSeparator, Name);
}

const std::string& clsTopic::GUID(Random& generator) {
    // Later calls return the same text and leave the generator alone.
    if (mGUID.empty()) {
        mGUID = SingleText(static_cast<float>(SecondsSinceMidnight())) +
                SingleText(static_cast<float>(generator.Next()));
    }
    return mGUID;
}

std::string PathOf(const TopicRef& parent, std::string_view name) {
    return Concat(parent ? parent->Path() : "", TopicSeparator, name);
}

TopicRef Required(TopicRef topic) {
    if (!topic)
        throw Error::NoObject();
    return topic;
}

} // namespace topic
