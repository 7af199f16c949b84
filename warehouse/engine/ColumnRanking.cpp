#include "warehouse/engine/ColumnRanking.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>
#include <numeric>
#include <utility>

#include "platform/base/ByteOrder.h"
#include "platform/base/Error.h"
#include "platform/base/Prefetch.h"
#include "warehouse/engine/RankingThreads.h"

namespace warehouse {

using namespace platform;

namespace {

constexpr size_t ChunkSize = sizeof(std::uint64_t);
constexpr size_t Digits = 256;

// Runs this short are sorted by comparing their chunks, which beats counting their bytes.
constexpr size_t ShortRun = 32;

// Runs of keys that their chunks hold whole, up to so many, are sorted through a buffer of that size.
constexpr size_t BufferedRun = size_t{1} << 14;

// American flag sort's in-place permutation, in rounds (as in ska_sort).
// Moves each entry into the part of its digit, part d being [bounds[d], bounds[d + 1]). In rounds, the
// places of each part not yet filled are looked at in turn, and what lies there is swapped with the next
// free place of its own part: each swap fills a place for good. The swaps of a round do not wait on one
// another, so the processor fetches their places together, where following one entry from place to place
// would wait for each. Once all but one part are full, so is that one. `steps` hears of each place looked
// at.
template <typename Entry, typename DigitOf, typename Steps>
void Distribute(std::span<Entry> run, const std::array<size_t, Digits + 1>& bounds, DigitOf digitOf,
                Steps steps) {
    assert(bounds.front() == 0 && bounds.back() == run.size() && std::ranges::is_sorted(bounds));
    std::array<size_t, Digits> next{};
    std::copy_n(bounds.begin(), Digits, next.begin());
    std::array<std::uint8_t, Digits> open{};
    size_t openCount = 0;
    for (size_t digit = 0; digit < Digits; ++digit) {
        if (bounds[digit] < bounds[digit + 1])
            open[openCount++] = static_cast<std::uint8_t>(digit);
    }
    const auto place = [&](size_t at) { std::swap(run[at], run[next[digitOf(run[at])]++]); };
    while (openCount > 1) {
        size_t stillOpen = 0;
        for (size_t part = 0; part < openCount; ++part) {
            const size_t digit = open[part];
            const size_t end = bounds[digit + 1];
            size_t at = next[digit];
            steps(end - at);
            // Four at a time, which lets the processor overlap their fetches.
            for (; at + 4 <= end; at += 4) {
                place(at);
                place(at + 1);
                place(at + 2);
                place(at + 3);
            }
            for (; at < end; ++at)
                place(at);
            if (next[digit] < end)
                open[stillOpen++] = static_cast<std::uint8_t>(digit);
        }
        openCount = stillOpen;
    }
}

} // namespace

// A value with the ending after it.
struct ColumnRanking::Key {
    std::string_view Value;
    std::string_view Ending;

    // What is left of it from `depth` on, in two pieces.
    std::pair<std::string_view, std::string_view> From(size_t depth) const {
        if (depth <= Value.size())
            return {Value.substr(depth), Ending};
        return {Ending.substr(std::min(depth - Value.size(), Ending.size())), {}};
    }
};

ColumnRanking::ColumnRanking(const EngineContext& context, std::string_view table,
                             LargeVector<MartLine>& lines, std::string_view ending, size_t count)
    : mContext(context), mTable(table), mLines(lines), mEnding(ending), mEndingChunk(FirstBytes(ending, {})) {
    mEntries.reserve(count);
    PopulateInSlices(context, mEntries.data(), count * sizeof(Entry));
}

void ColumnRanking::Add(std::string_view value, size_t line) {
    assert(!mRanked && line < mLines.size());
    assert(mEntries.empty() || line > mEntries.back().Line);
    assert(value.data() >= mTable.data() && value.data() + value.size() <= mTable.data() + mTable.size());
    const size_t size = value.size() + mEnding.size();
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw Error::Overflow();
    const auto place = static_cast<std::uint64_t>(value.data() - mTable.data());
    mValueBytes += value.size();
    mEntries.push_back(
        {ChunkOf(value, place), static_cast<std::uint32_t>(line), static_cast<std::uint32_t>(size)});
    if (const auto high = static_cast<std::uint32_t>(place >> 32);
        high != (mSegments.empty() ? 0 : mSegments.back().High))
        mSegments.push_back({static_cast<std::uint32_t>(line), high});
    mLines[line].SetLower(static_cast<std::uint32_t>(place));
}

// Most values are shorter than a chunk, and the table goes on after them: its next eight bytes are read at
// once, and those past the value give way to the ending.
std::uint64_t ColumnRanking::ChunkOf(std::string_view value, size_t place) const {
    if (value.size() >= ChunkSize || place + ChunkSize > mTable.size())
        return FirstBytes(value, mEnding);
    const std::uint64_t kept = value.empty() ? 0 : ~std::uint64_t{0} << 8 * (ChunkSize - value.size());
    return (EightBytes(value.data()) & kept) | mEndingChunk >> 8 * value.size();
}

size_t ColumnRanking::PlaceOf(size_t line) const {
    std::uint64_t high = 0;
    if (!mSegments.empty()) {
        const auto after = std::ranges::upper_bound(mSegments, line, {}, &Segment::FirstLine);
        high = after == mSegments.begin() ? 0 : std::prev(after)->High;
    }
    return high << 32 | mLines[line].Lower();
}

ColumnRanking::Key ColumnRanking::KeyOf(const Entry& entry) const {
    return {mTable.substr(PlaceOf(entry.Line), entry.Size - mEnding.size()), mEnding};
}

void ColumnRanking::Step(const Worker& worker, size_t steps) const {
    if (worker.LetsMessagesRun)
        mContext.Step(steps);
}

// Runs long enough are shared among threads.
void ColumnRanking::SortAll() {
    Worker worker{.LetsMessagesRun = true};
    const unsigned helpers = HelpersHere();
    if (mEntries.size() < SharedColumn) {
        Sort(worker, mEntries, 0, 0);
        SortPutOff(worker);
        return;
    }
    Workers workers(*this, helpers);
    workers.Add({mEntries, 0, 0});
    workers.Run(worker);
}

// MSD radix sort, a byte a digit, eight bytes of each key at a time.
// Sorts by the byte at `byte` in the chunks, then by those after it. The run is cut into one part for
// each value of the byte; all parts but the largest are sorted by a call of their own, so that the calls
// go no deeper than the run's size halves. A short run is sorted by its chunks as numbers, and each part of
// it whose keys share their chunk and go on past it is sorted from the next chunk on, as a long run is: so
// no text is compared, and the repeats of a value, which are most such parts, read the next eight bytes of
// their text once each.
void ColumnRanking::Sort(Worker& worker, std::span<Entry> run, size_t depth, size_t byte) {
    while (run.size() > 1) {
        // Runs of one value are common, and so are values that share all bytes of a chunk.
        if (std::ranges::all_of(run, [&](const Entry& e) { return e.Chunk == run.front().Chunk; }))
            byte = ChunkSize;
        if (byte == ChunkSize) {
            run = NextChunk(worker, run, depth);
            depth += ChunkSize;
            byte = 0;
            continue;
        }
        if (run.size() <= ShortRun)
            return SortShort(worker, run, depth);

        if (run.size() <= BufferedRun &&
            std::ranges::all_of(run, [&](const Entry& e) { return e.Size <= depth + ChunkSize; }))
            return SortWhole(worker, run, depth, byte);

        const auto shift = static_cast<int>(8 * (ChunkSize - 1 - byte));
        const auto digitOf = [shift](const Entry& e) { return static_cast<size_t>(e.Chunk >> shift & 0xFF); };
        std::array<size_t, Digits + 1> bounds{};
        for (const Entry& entry : run) {
            Step(worker);
            ++bounds[digitOf(entry) + 1];
        }
        ++byte;
        if (std::ranges::find(bounds, run.size()) != bounds.end())
            continue;
        size_t largest = 0;
        for (size_t digit = 0; digit < Digits; ++digit) {
            if (bounds[digit + 1] > bounds[largest + 1])
                largest = digit;
            bounds[digit + 1] += bounds[digit];
        }
        Distribute(run, bounds, digitOf, [&](size_t count) { Step(worker, count); });
        for (size_t digit = 0; digit < Digits; ++digit) {
            // A part of one entry is in its place; most parts of the last bytes are empty or such.
            const std::span<Entry> part = run.subspan(bounds[digit], bounds[digit + 1] - bounds[digit]);
            if (digit == largest || part.size() <= 1)
                continue;
            if (mWorkers && part.size() >= SharedRun)
                mWorkers->Add({part, depth, byte});
            else
                Sort(worker, part, depth, byte);
        }
        run = run.subspan(bounds[largest], bounds[largest + 1] - bounds[largest]);
    }
}

// Sorts a run of no more than ShortRun keys that share their bytes up to `depth`.
void ColumnRanking::SortShort(Worker& worker, std::span<Entry> run, size_t depth) {
    // Most runs end here, with keys that the chunks hold whole; a run counts as one step. A key that ends
    // within the chunk begins those of the same chunk that are longer, and the keys that go on past it
    // count as one size here.
    Step(worker);
    const size_t goesOn = depth + ChunkSize + 1;
    const auto sizeIn = [goesOn](const Entry& e) { return std::min<size_t>(e.Size, goesOn); };
    std::sort(run.begin(), run.end(), [&](const Entry& a, const Entry& b) {
        return a.Chunk != b.Chunk ? a.Chunk < b.Chunk : sizeIn(a) < sizeIn(b);
    });
    for (size_t first = 0; first < run.size();) {
        size_t end = first + 1;
        while (end < run.size() && run[end].Chunk == run[first].Chunk &&
               sizeIn(run[end]) == sizeIn(run[first]))
            ++end;
        const std::span<Entry> part = run.subspan(first, end - first);
        // A part is shorter than the run, so the calls go no deeper than the run is long. Most parts of
        // long keys of one size are the repeats of one value, which one look at their texts tells: that is
        // put off until the sort is done, so that the texts of many parts are fetched together.
        if (sizeIn(part.front()) < goesOn)
            MarkRepeats(part, depth);
        else if (part.size() > 1 &&
                 std::ranges::all_of(part, [&](const Entry& e) { return e.Size == part.front().Size; }))
            worker.PutOffs.push_back({static_cast<size_t>(part.data() - mEntries.data()),
                                      static_cast<std::uint32_t>(part.size()),
                                      static_cast<std::uint32_t>(depth)});
        else if (part.size() > 1)
            Sort(worker, part, depth, ChunkSize);
        first = end;
    }
}

// Tells the parts that were put off whose keys are all the same, and sorts the others from their next
// chunk on, which may put off more. Their lines, and then their texts, are scattered, and are fetched for
// the parts ahead.
void ColumnRanking::SortPutOff(Worker& worker) {
    while (!worker.PutOffs.empty()) {
        const std::vector<PutOff> parts = std::exchange(worker.PutOffs, {});
        const auto entries = [&](size_t at) {
            return std::span(mEntries).subspan(parts[at].First, parts[at].Count);
        };
        ForEachAhead(
            0, parts.size(), parts.size(),
            [&](size_t at) {
                for (const Entry& entry : entries(at))
                    Prefetch(&mLines[entry.Line]);
            },
            [&](size_t at) {
                for (const Entry& entry : entries(at))
                    Prefetch(mTable.data() + PlaceOf(entry.Line));
            },
            [&](size_t at) {
                const std::span<Entry> part = entries(at);
                Step(worker, part.size());
                const std::string_view first = KeyOf(part.front()).Value;
                if (std::ranges::all_of(part.subspan(1),
                                        [&](const Entry& e) { return KeyOf(e).Value == first; }))
                    std::fill_n(mRepeats.begin() + static_cast<std::ptrdiff_t>(parts[at].First) + 1,
                                part.size() - 1, std::uint8_t{1});
                else
                    Sort(worker, part, parts[at].Depth, ChunkSize);
            });
    }
}

// The keys of the part, which are sorted, each end where the one before does, within the chunk at
// `depth`: those of one size and chunk are the same. Keys within the first chunk are whole in it, and Rank
// tells their repeats from the chunks alone.
void ColumnRanking::MarkRepeats(std::span<const Entry> part, size_t depth) {
    if (depth == 0)
        return;
    const auto first = static_cast<size_t>(part.data() - mEntries.data());
    for (size_t at = 1; at < part.size(); ++at) {
        if (part[at].Size == part[at - 1].Size && part[at].Chunk == part[at - 1].Chunk)
            mRepeats[first + at] = 1;
    }
}

// The keys of the run share their bytes up to `depth + ChunkSize`. Those that end there come first, each
// before those that it begins; the others, which are returned, are given their next chunk.
std::span<ColumnRanking::Entry> ColumnRanking::NextChunk(Worker& worker, std::span<Entry> run, size_t depth) {
    const auto longer =
        std::partition(run.begin(), run.end(), [&](const Entry& e) { return e.Size <= depth + ChunkSize; });
    const auto bySize = [](const Entry& a, const Entry& b) { return a.Size < b.Size; };
    if (!std::is_sorted(run.begin(), longer, bySize))
        std::sort(run.begin(), longer, bySize);
    MarkRepeats(std::span(run.begin(), longer), depth);
    run = std::span(longer, run.end());
    Refill(worker, run, depth + ChunkSize);
    return run;
}

// LSD radix sort, through a buffer.
// The keys share their bytes before `byte`, and their chunks hold them whole: sorts them by the bytes from
// there and then by size, a byte at a time from the last, each pass keeping the order of the one before.
// A pass moves each entry once from the run to the buffer or back, in order, where sorting from the first
// byte moves entries to and fro within a part for each byte; bytes that all keys share take no pass.
void ColumnRanking::SortWhole(Worker& worker, std::span<Entry> run, size_t depth, size_t byte) {
    assert(run.size() <= BufferedRun);
    assert(std::ranges::all_of(run, [&](const Entry& e) { return e.Size <= depth + ChunkSize; }));
    Step(worker, run.size());
    // Taken once, which spares the moves of a growing buffer.
    if (worker.Buffer.empty())
        worker.Buffer.resize(std::min(mEntries.size(), BufferedRun));
    // The count of each size beyond the depth, up to a chunk's, and of each digit of each byte.
    std::array<std::uint32_t, Digits> sizes{};
    std::array<std::array<std::uint32_t, Digits>, ChunkSize> digits{};
    for (const Entry& entry : run) {
        ++sizes[entry.Size - depth];
        for (size_t at = byte; at < ChunkSize; ++at)
            ++digits[at][entry.Chunk >> 8 * (ChunkSize - 1 - at) & 0xFF];
    }
    Entry* from = run.data();
    Entry* to = worker.Buffer.data();
    const auto pass = [&](const std::array<std::uint32_t, Digits>& counts, auto digitOf) {
        if (std::ranges::find(counts, run.size()) != counts.end())
            return;
        Step(worker, run.size());
        std::array<std::uint32_t, Digits> next{};
        std::exclusive_scan(counts.begin(), counts.end(), next.begin(), std::uint32_t{0});
        for (size_t at = 0; at < run.size(); ++at)
            to[next[digitOf(from[at])]++] = from[at];
        std::swap(from, to);
    };
    pass(sizes, [depth](const Entry& e) { return e.Size - depth; });
    for (size_t at = ChunkSize; at-- > byte;) {
        const auto shift = static_cast<int>(8 * (ChunkSize - 1 - at));
        pass(digits[at], [shift](const Entry& e) { return static_cast<size_t>(e.Chunk >> shift & 0xFF); });
    }
    if (from != run.data())
        std::copy_n(from, run.size(), run.data());
    MarkRepeats(run, depth);
}

// Gives the chunks the eight bytes of the keys from `depth` on. The texts are scattered over the table.
// A long run on the thread that ranks, such as that of a column whose values all share a start, is
// refilled in slices, one to a thread.
void ColumnRanking::Refill(const Worker& worker, std::span<Entry> run, size_t depth) {
    const auto refill = [&](const Worker& by, std::span<Entry> part) {
        ForEachAhead(
            0, part.size(), part.size(), [&](size_t at) { Prefetch(&mLines[part[at].Line]); },
            [&](size_t at) {
                Prefetch(mTable.data() + std::min(PlaceOf(part[at].Line) + depth, mTable.size()));
            },
            [&](size_t at) {
                Step(by);
                const auto [text, rest] = KeyOf(part[at]).From(depth);
                part[at].Chunk = FirstBytes(text, rest);
            });
    };
    if (!worker.LetsMessagesRun || run.size() < SharedColumn)
        return refill(worker, run);
    const size_t count = HelpersHere() + 1;
    const Worker quiet;
    InSlices(mContext, count, [&](size_t slice, bool letsMessagesRun) {
        const size_t from = run.size() * slice / count;
        const size_t to = run.size() * (slice + 1) / count;
        refill(letsMessagesRun ? worker : quiet, run.subspan(from, to - from));
    });
}

SortedValues ColumnRanking::Rank(std::uint32_t first) {
    assert(!std::exchange(mRanked, true));
    mRepeats.assign(mEntries.size(), 0);
    SortAll();
    // A key of up to eight bytes was never refilled: its chunk holds it whole, and its value is spelled
    // from there rather than read from the table.
    const auto whole = [](const Entry& entry) { return entry.Size <= ChunkSize; };
    const auto repeats = [&](size_t at) {
        if (!whole(mEntries[at]))
            return mRepeats[at] != 0;
        return at > 0 && mEntries[at].Size == mEntries[at - 1].Size &&
               mEntries[at].Chunk == mEntries[at - 1].Chunk;
    };
    const auto sizeOf = [&](const Entry& entry) { return entry.Size - mEnding.size(); };

    // The entries in slices, one to a thread, each of which first counts its distinct values and their
    // bytes, and then, knowing where those of the slices before it end, spells its own and ranks its lines.
    struct Slice {
        size_t From;
        size_t To;
        size_t Values = 0;
        size_t Bytes = 0;
    };
    std::vector<Slice> slices;
    const size_t count = mEntries.size() < SharedColumn ? 1 : HelpersHere() + 1;
    for (size_t slice = 0; slice < count; ++slice)
        slices.push_back({mEntries.size() * slice / count, mEntries.size() * (slice + 1) / count});
    InSlices(mContext, count, [&](size_t slice, bool letsMessagesRun) {
        for (size_t at = slices[slice].From; at < slices[slice].To; ++at) {
            if (letsMessagesRun)
                mContext.Step();
            if (!repeats(at)) {
                ++slices[slice].Values;
                slices[slice].Bytes += sizeOf(mEntries[at]);
            }
        }
    });
    size_t values = 0;
    size_t byteCount = 0;
    for (Slice& slice : slices) {
        slice.Values = std::exchange(values, values + slice.Values);
        slice.Bytes = std::exchange(byteCount, byteCount + slice.Bytes);
    }
    if (byteCount > std::numeric_limits<std::uint32_t>::max())
        throw Error::Overflow();
    std::string bytes;
    bytes.reserve(byteCount);
    AdviseLargePages(bytes.data(), bytes.capacity());
    PopulateInSlices(mContext, bytes.data(), bytes.capacity());
    bytes.resize(byteCount);
    std::vector<std::uint32_t> starts;
    starts.reserve(values + 1);
    AdviseLargePages(starts.data(), starts.capacity() * sizeof starts[0]);
    PopulateInSlices(mContext, starts.data(), starts.capacity() * sizeof starts[0]);
    starts.resize(values + 1);

    InSlices(mContext, count, [&](size_t slice, bool letsMessagesRun) {
        size_t value = slices[slice].Values;
        size_t end = slices[slice].Bytes;
        const size_t from = slices[slice].From;
        const size_t to = slices[slice].To;
        std::array<char, ChunkSize> spelled{};
        // The lines are scattered, and so are the texts of long values.
        const auto fetchLine = [&](size_t at) { Prefetch(&mLines[mEntries[at].Line]); };
        const auto fetchText = [&](size_t at) {
            if (!whole(mEntries[at]) && !repeats(at))
                Prefetch(mTable.data() + PlaceOf(mEntries[at].Line));
        };
        ForEachAhead(from, to, to, fetchLine, fetchText, [&](size_t at) {
            if (letsMessagesRun)
                mContext.Step();
            const Entry& entry = mEntries[at];
            if (!repeats(at)) {
                std::string_view text;
                if (whole(entry)) {
                    PutEightBytes(entry.Chunk, spelled.data());
                    text = {spelled.data(), sizeOf(entry)};
                } else {
                    text = KeyOf(entry).Value;
                }
                // The sort tells a value from the one before it.
                assert(value == slices[slice].Values ||
                       text != std::string_view(bytes).substr(starts[value - 1], end - starts[value - 1]));
                std::ranges::copy(text, bytes.begin() + static_cast<std::ptrdiff_t>(end));
                end += text.size();
                starts[++value] = static_cast<std::uint32_t>(end);
            }
            mLines[entry.Line].SetLower(static_cast<std::uint32_t>(first + value - 1));
        });
    });
    // The room of the entries goes back before the values take theirs.
    mEntries = {};
    mRepeats = {};
    return {mContext, std::move(bytes), std::move(starts)};
}

} // namespace warehouse
