#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/FileChannels.h"
#include "platform/base/LargeVector.h"
#include "warehouse/engine/EngineContext.h"
#include "warehouse/engine/KeyedRecords.h"

namespace warehouse {

inline constexpr std::string_view PairDelimiter = "**";

// The pairs of an export: each value of a group, its head, with every later one, its partners. They
// outnumber the mart's lines by far, so they are never spelled out together: the partners of a range of
// heads are gathered as numbers, sorted and written, then those of the next. The heads come in the order of
// their texts with the delimiter (OrderOf); a head's partners are sorted as numbers, which is their order
// as texts, by counting where a head has very many, and as whole lines where heads begin one another. The
// groups must outlive the list.
class PairList {
public:
    explicit PairList(const KeyedRecords& groups) : mGroups(groups), mPairsOf(groups.Values().Count()) {}

    // Adds the pairs of the next group, if it has two members or more: every group of the records is
    // added, in their order, before the pairs are written. Throws Error when the count of all pairs would
    // pass the largest int, 2^31 - 1, in which it is told.
    void AddGroup(size_t group);

    int Count() const { return mCount; }

    // Once every group is added, writes every pair as a line, letting messages run. The core program searches
    // the file by halving, so it is sorted by whole line: "a b**c" stands before "a**c".
    void WriteSorted(EngineContext& context, platform::FileWriter& file) const;

private:
    class Writer;

    const KeyedRecords& mGroups;
    platform::LargeVector<std::uint32_t> mPairsOf; // the number of pairs that each value heads
    size_t mGroupsAdded = 0;
    int mCount = 0;
};

} // namespace warehouse
