#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/base/ByteOrder.h"
#include "platform/base/LargeVector.h"
#include "warehouse/engine/EngineContext.h"
#include "warehouse/engine/SortedValues.h"

namespace warehouse {

// Compares the text `x` then `xRest` with `y` then `yRest`, by unsigned byte: below 0 when the first comes
// first.
int CompareJoined(std::string_view x, std::string_view xRest, std::string_view y, std::string_view yRest);

// The numbers below `count` in the order of their texts, each followed by `ending`, by unsigned byte. Lets
// messages run. Most texts differ in their first eight bytes, so those are compared as one number first.
// The texts must differ. A sort by comparison, for a set of values fewer than a column's lines.
template <typename TextOf>
platform::LargeVector<ValueId> OrderOf(const EngineContext& context, size_t count, std::string_view ending,
                                       const TextOf& textOf) {
    // The start in two halves, so that an entry takes 12 bytes rather than 16.
    struct Entry {
        std::uint32_t High;
        std::uint32_t Low;
        ValueId Id;
    };
    static_assert(sizeof(Entry) == 12);
    platform::LargeVector<Entry> entries(count);
    for (ValueId id = 0; id < count; ++id) {
        const std::uint64_t start = platform::FirstBytes(textOf(id), ending);
        entries[id] = {static_cast<std::uint32_t>(start >> 32), static_cast<std::uint32_t>(start), id};
    }
    // Counted here rather than by Step, so that the count stays in a register.
    size_t comparisons = 0;
    const auto before = [&](const Entry& a, const Entry& b) {
        if (++comparisons % EngineContext::StepsPerAsk == 0)
            context.RunMessages();
        if (a.High != b.High || a.Low != b.Low)
            return std::pair(a.High, a.Low) < std::pair(b.High, b.Low);
        return CompareJoined(textOf(a.Id), ending, textOf(b.Id), ending) < 0;
    };
    // Numbers that are in the order of their texts already, as those of sorted values given another ending
    // mostly are, need not be sorted.
    if (!std::ranges::is_sorted(entries, before))
        std::ranges::sort(entries, before);
    assert(std::ranges::adjacent_find(entries, [&](const Entry& a, const Entry& b) {
               return textOf(a.Id) == textOf(b.Id);
           }) == entries.end());
    platform::LargeVector<ValueId> order(count);
    std::ranges::transform(entries, order.begin(), &Entry::Id);
    return order;
}

} // namespace warehouse
