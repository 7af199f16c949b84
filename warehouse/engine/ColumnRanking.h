#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/ByteOrder.h"
#include "platform/base/LargeArray.h"
#include "warehouse/engine/EngineContext.h"
#include "warehouse/engine/MartLine.h"
#include "warehouse/engine/SortedValues.h"

namespace warehouse {

// Compares the text `x` then `xRest` with `y` then `yRest`, by unsigned byte: below 0 when the first comes
// first.
int CompareJoined(std::string_view x, std::string_view xRest, std::string_view y, std::string_view yRest);

// Ranks the values that one column of a table gives the mart's lines: each distinct value gets its place
// in the order of the values' texts followed by an ending, by unsigned byte. It sorts the lines' values
// themselves, so that no value is looked up and few texts are compared: an entry of 16 bytes for each line
// holds eight bytes of its value as a number (its chunk), and an MSD radix sort takes a byte of the chunks
// at a time, reading the next eight bytes from the table only for the runs that share all eight, however
// short. Short runs are sorted by their chunks as numbers, and runs of keys that their chunks hold whole by
// an LSD radix sort; no text is compared. The sort tells where a key repeats the one before it, so the
// values then come in order, and each distinct one is kept once, in SortedValues.
//
// It works in the lower halves of the caller's lines and leaves the upper halves alone (MartLine): there
// it keeps where each line's value begins in the table, and there it puts the rank of the value at the end.
class ColumnRanking {
public:
    // Values are ordered as if `ending` followed each. Room is made for so many lines.
    ColumnRanking(const EngineContext& context, std::string_view table,
                  platform::LargeVector<MartLine>& lines, std::string_view ending, size_t count);

    // The value of a line, which lies in the table. Lines come in the table's order, each once.
    void Add(std::string_view value, size_t line);

    // The distinct values in their order. The lower half of each line becomes the rank of its value plus
    // `first`. Called once, after the last Add. Lets messages run. Throws Error when the texts come to 4 GB.
    SortedValues Rank(std::uint32_t first);

private:
    // A line's value as the sort sees it: 8 bytes of the value and ending from the depth that the sort has
    // reached, as one number, with zeros after the end.
    struct Entry {
        std::uint64_t Chunk;
        std::uint32_t Line;
        std::uint32_t Size; // of the value and ending, at most UINT32_MAX
    };
    static_assert(sizeof(Entry) == 16, "four entries to a line of the cache");

    // Where the lines of a table larger than 4 GB go on in the next 4 GB of it.
    struct Segment {
        std::uint32_t FirstLine;
        std::uint32_t High; // the upper half of the places from that line on
    };

    struct Key;
    std::uint64_t ChunkOf(std::string_view value, size_t place) const;
    size_t PlaceOf(size_t line) const;
    Key KeyOf(const Entry& entry) const;
    void Sort(std::span<Entry> run, size_t depth, size_t byte);
    void SortShort(std::span<Entry> run, size_t depth);
    void MarkRepeats(std::span<const Entry> part);
    std::span<Entry> NextChunk(std::span<Entry> run, size_t depth);
    void SortWhole(std::span<Entry> run, size_t depth, size_t byte);
    void Refill(std::span<Entry> run, size_t depth);

    const EngineContext& mContext;
    std::string_view mTable;
    platform::LargeVector<MartLine>& mLines;
    std::vector<Segment> mSegments;
    std::string_view mEnding;
    std::uint64_t mEndingChunk;
    platform::LargeVector<Entry> mEntries;
    std::vector<Entry> mBuffer; // where SortWhole moves a run to and back
    std::vector<bool> mRepeats; // for each entry once sorted, whether its key is the one before's
    size_t mValueBytes = 0;     // of all values added
    bool mRanked = false;       // only checked, in a debug build
};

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
