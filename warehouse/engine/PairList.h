#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/FileChannels.h"
#include "warehouse/engine/EngineContext.h"
#include "warehouse/engine/KeyedRecords.h"

namespace warehouse {

inline constexpr std::string_view PairDelimiter = "**";

// The pairs of an export: each value of a group with every later one. They outnumber the mart's lines by
// far, so they are never spelled out together: a value finds its partners after itself in its groups, and
// its lines are made as they are written. The groups must outlive the list.
class PairList {
public:
    explicit PairList(const KeyedRecords& groups) : mGroups(groups), mHeadCount(groups.Values().Count()) {}

    // Adds the pairs of a group after those added before it. Throws Error when the count no longer fits 32
    // bits.
    void AddGroup(size_t group);

    int Count() const { return mCount; }

    // Writes every pair as a line, letting messages run. The core program searches the file by halving, so
    // it is sorted by whole line: "a b**c" stands before "a**c".
    void WriteSorted(EngineContext& context, platform::FileWriter& file) const;

private:
    class Writer;

    const KeyedRecords& mGroups;
    std::vector<std::uint32_t> mHeadCount; // how often each value stands first in a pair's group
    size_t mGroupsAdded = 0;
    int mCount = 0;
};

} // namespace warehouse
