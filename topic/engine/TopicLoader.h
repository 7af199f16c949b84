#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "topic/engine/clsTopic.h"

namespace topic {

class clsFunctionality;

// Whether the name, or each of the names in "A1\B8", is that of a folder within the one before.
bool StaysInFolder(std::string_view name);

// Builds the topic graph from the topic folders, depth first, and gives each new topic the next place on
// the row of its depth.
class TopicLoader {
public:
    explicit TopicLoader(clsFunctionality& engine) : mEngine(engine) {}

    // Loads the topic, a top topic without a parent, and one topic for each folder below it.
    void Load(std::string_view name, const TopicRef& parent);

    void ForgetPlaces() { mLevelCounts = {0}; }

private:
    using Visited = std::set<std::string>; // real paths

    // The path is the folder's, which holds the names that topics had when they were loaded first.
    void LoadTree(const std::string& path, std::string_view name, const TopicRef& parent, Visited& visited);
    TopicRef Create(const std::string& path, std::string_view name, const TopicRef& parent);

    clsFunctionality& mEngine;
    std::vector<std::int32_t> mLevelCounts; // how many topics have been placed at each depth
};

} // namespace topic
