#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "topic/engine/clsTopic.h"

namespace topic {

class clsFunctionality;

// Makes a topic with the members of its file, enters it into the graph and announces it. Where the graph
// already holds a topic under that path, that one takes the members of the file and is returned instead; it
// keeps the name it has now.
class iFnConstructor {
public:
    explicit iFnConstructor(clsFunctionality& engine) : mEngine(engine) {}

    TopicRef CreateTopTopic(std::string_view name, std::int32_t x, std::int32_t y) {
        return CreateTopic(name, x, y, nullptr);
    }
    TopicRef CreateTopic(std::string_view name, std::int32_t x, std::int32_t y, const TopicRef& parent) {
        return CreateTopicOf(PathOf(parent, name), name, x, y, parent);
    }

    // For the topic folder at that path, which differs from the parent's path and the name once a topic above
    // has been renamed since it was loaded.
    TopicRef CreateTopicOf(const std::string& path, std::string_view name, std::int32_t x, std::int32_t y,
                           const TopicRef& parent);

    clsAttribute CreateAttribute(std::string name, std::string value) const {
        return {std::move(name), std::move(value)};
    }

private:
    clsFunctionality& mEngine;
};

} // namespace topic
