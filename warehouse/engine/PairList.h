#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/FileChannels.h"
#include "platform/base/NameIndex.h"
#include "warehouse/engine/EngineContext.h"

namespace warehouse {

inline constexpr std::string_view PairDelimiter = "**";

// The pairs of an export. They outnumber the mart's lines by far, so they are never spelled out together:
// each value only knows the stretches of its groups that follow it, and its lines are made as they are
// written. The names and the groups must outlive the list.
class PairList {
public:
    using Id = platform::NameIndex::Id;

    explicit PairList(const platform::NameIndex& names) : mNames(names), mPartners(names.Count()) {}

    // Pairs each member with every later one. Throws Error when the count no longer fits 32 bits.
    void AddGroup(std::span<const Id> members);

    int Count() const { return mCount; }

    // Writes every pair as a line, letting messages run. The core program searches the file by halving, so
    // it is sorted by whole line: "a b**c" stands before "a**c".
    void WriteSorted(EngineContext& context, platform::FileWriter& file) const;

private:
    class Writer;

    const platform::NameIndex& mNames;
    std::vector<std::vector<std::span<const Id>>> mPartners;
    int mCount = 0;
};

} // namespace warehouse
