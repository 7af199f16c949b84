/*
 * Builds a topic from its members file, or reads that file into the one already held under the
 * path, and links a new one to its parent or the root.
 */
#include "topic/engine/iFnConstructor.h"

#include "topic/engine/clsFunctionality.h"

namespace topic {

using namespace platform;

namespace {

constexpr std::int16_t FirstMagnification = 30;

} // namespace

TopicRef iFnConstructor::CreateTopicOf(const std::string& path, std::string_view name, std::int32_t x,
                                       std::int32_t y, const TopicRef& parent) {
    iRoot& root = mEngine.Root();
    const std::string fileSpec = JoinPath(root.InDataFolder(path), MembersFileName);
    if (TopicRef loaded = mEngine.Access().GetTopic(path)) {
        mEngine.Files().Read(*loaded, fileSpec);
        return loaded;
    }

    auto topic = std::make_shared<clsTopic>();
    topic->Name = name;
    topic->Structure.SetParent(parent);
    topic->Structure.Root = &root;
    topic->Metrics = {.x = x, .Y = y};
    topic->Meta.Magnification = FirstMagnification;
    // Read before the topic is linked anywhere, so an exception here leaves the graph as it was.
    mEngine.Files().Read(*topic, fileSpec);

    if (parent)
        parent->Structure.Children.Add(name, topic);
    else
        root.Topic = topic;
    root.TopicSpace.Add(topic->Path(), topic);
    // Announced last, so that a handler can already find the topic by its path.
    CarryOn([&] { mEngine.TopicCreated(topic); });
    return topic;
}

} // namespace topic
