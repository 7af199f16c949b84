#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/LargeVector.h"
#include "warehouse/engine/EngineContext.h"
#include "warehouse/engine/MartLine.h"
#include "warehouse/engine/SortedValues.h"

namespace warehouse {

// Ranks the values that one column of a table gives the mart's lines: each distinct value gets its place
// in the order of the values' texts followed by an ending, by unsigned byte. It sorts the lines' values
// themselves, so that no value is looked up and few texts are compared: an entry of 16 bytes for each line
// holds eight bytes of its value as a number (its chunk), and an MSD radix sort takes a byte of the chunks
// at a time, reading the next eight bytes from the table only for the runs that share all eight, however
// short. Short runs are sorted by their chunks as numbers, and runs of keys that their chunks hold whole by
// an LSD radix sort; no text is compared but where the keys of a short run share a chunk and a size, which
// mostly makes them repeats of one value: those are told in one pass once the sort is done, which fetches
// the texts of many together. The sort tells where a key repeats the one before it, so the values then come
// in order, and each distinct one is kept once, in SortedValues.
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

    // A part of a short run whose keys share their bytes up to `Depth` + ChunkSize and their size, and go
    // on: most often the repeats of one value.
    struct PutOff {
        size_t First;
        std::uint32_t Count;
        std::uint32_t Depth;
    };

    // What a thread that sorts keeps for itself. Only the thread that ranks lets messages run.
    struct Worker {
        bool LetsMessagesRun = false;
        std::vector<Entry> Buffer; // where SortWhole moves a run to and back
        std::vector<PutOff> PutOffs;
    };

    // A run that a worker sorts by itself.
    struct Task {
        std::span<Entry> Run;
        size_t Depth;
        size_t Byte;
    };
    class Workers;

    struct Key;
    std::uint64_t ChunkOf(std::string_view value, size_t place) const;
    size_t PlaceOf(size_t line) const;
    Key KeyOf(const Entry& entry) const;
    void Step(const Worker& worker, size_t steps = 1) const;
    void SortAll();
    void Sort(Worker& worker, std::span<Entry> run, size_t depth, size_t byte);
    void SortShort(Worker& worker, std::span<Entry> run, size_t depth);
    void MarkRepeats(std::span<const Entry> part, size_t depth);
    void SortPutOff(Worker& worker);
    std::span<Entry> NextChunk(Worker& worker, std::span<Entry> run, size_t depth);
    void SortWhole(Worker& worker, std::span<Entry> run, size_t depth, size_t byte);
    void Refill(const Worker& worker, std::span<Entry> run, size_t depth);

    const EngineContext& mContext;
    std::string_view mTable;
    platform::LargeVector<MartLine>& mLines;
    std::vector<Segment> mSegments;
    std::string_view mEnding;
    std::uint64_t mEndingChunk;
    platform::LargeVector<Entry> mEntries;
    // For each entry once sorted, whether its key is the one before's: a byte each, since threads mark
    // the entries of their runs side by side.
    std::vector<std::uint8_t> mRepeats;
    Workers* mWorkers = nullptr; // while the entries are sorted
    size_t mValueBytes = 0;      // of all values added
    bool mRanked = false;        // only checked, in a debug build
};

} // namespace warehouse
