#include "topic/engine/iFnConstructor.h"

#include "topic/engine/clsFunctionality.h"

namespace topic {

using namespace platform;

namespace {

constexpr std::int16_t FirstMagnification = 30;

} // namespace

TopicRef iFnConstructor::CreateTopic(std::string_view name, std::int32_t x, std::int32_t y,
                                     const TopicRef& parent) {
    if (TopicRef loaded = mEngine.Access().GetTopic(PathOf(parent, name))) {
        // Renamed since, it would read another folder's file.
        if (!EqualsNoCase(loaded->Name, name))
            loaded->Name = name;
        mEngine.Files().Read(*loaded);
        return loaded;
    }

    iRoot& root = mEngine.Root();
    auto topic = std::make_shared<clsTopic>();
    topic->Name = name;
    topic->Structure.SetParent(parent);
    topic->Structure.Root = &root;
    topic->Metrics = {.x = x, .Y = y};
    topic->Meta.Magnification = FirstMagnification;
    mEngine.Files().Read(*topic);

    if (parent)
        parent->Structure.Children.Add(name, topic);
    else
        root.Topic = topic;
    root.TopicSpace.Add(topic->Path(), topic);
    CarryOn([&] { mEngine.TopicCreated(topic); });
    return topic;
}

} // namespace topic
