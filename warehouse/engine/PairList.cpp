#include "warehouse/engine/PairList.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <span>
#include <string>
#include <utility>

#include "platform/base/Error.h"
#include "platform/base/Prefetch.h"
#include "platform/base/Text.h"
#include "warehouse/engine/QuickSort.h"
#include "warehouse/engine/TextOrder.h"

namespace warehouse {

using namespace platform;

namespace {

constexpr size_t HeadsPerProgress = 100;

// The partners gathered at a time are half as many again as the groups' values, so that the memory they
// take keeps in step with the table, but no fewer than this, since each range goes over all the groups. A
// table of small groups has some one to one and a half pairs for each value, and so one range.
constexpr size_t LeastPairsPerRange = size_t{1} << 16;

// A head whose pairs come to more than one in so many of all values is dense.
constexpr size_t DenseShare = 32;

constexpr std::uint32_t NotGathered = std::numeric_limits<std::uint32_t>::max();

} // namespace

// A line is a head, the delimiter and a partner. The heads are taken in the order of their text with the
// delimiter, and under each the partners in theirs, which is their order as numbers. Where a head with the
// delimiter begins others, as "a**" begins "a**b**" and "a*" + "**", the lines of those heads sort among
// one another by their whole text, so such a family of heads is written by sorting its lines.
//
// The heads come a range at a time: one pass over the groups gathers the partners of the range's heads into
// a block, each head's in a run of its own, so that the scattered reads are those of the partners' texts.
class PairList::Writer {
public:
    Writer(const PairList& pairs, EngineContext& context, FileWriter& file)
        : mPairs(pairs),
          mContext(context),
          mFile(file),
          mValues(pairs.mGroups.Values()),
          mAll(pairs.mGroups.Members()),
          mPairsPerRange(std::max(pairs.mGroups.Members().size() * 3 / 2, LeastPairsPerRange)),
          mNext(mValues.Count(), NotGathered) {}

    void WriteAll() {
        const LargeVector<ValueId> order = OrderOf(mContext, mValues.Count(), PairDelimiter,
                                                   [&](ValueId value) { return mValues.Text(value); });
        LargeVector<ValueId> heads;
        heads.reserve(order.size());
        std::ranges::copy_if(order, std::back_inserter(heads),
                             [&](ValueId head) { return PairsOf(head) > 0; });
        for (size_t first = 0; first < heads.size();) {
            // Whole families, as many as the block holds. A head has fewer pairs than the groups have
            // values, so it always fits; only a family may need a larger block.
            size_t end = first;
            size_t pairs = 0;
            while (end < heads.size()) {
                const size_t familyEnd = FamilyEnd(heads, end);
                size_t more = 0;
                for (size_t at = end; at < familyEnd; ++at)
                    more += PairsOf(heads[at]);
                if (end > first && pairs + more > mPairsPerRange)
                    break;
                pairs += more;
                end = familyEnd;
            }
            WriteRange(std::span(heads).subspan(first, end - first), pairs);
            first = end;
        }
    }

private:
    std::uint32_t PairsOf(ValueId head) const { return mPairs.mPairsOf[head]; }

    // Where the family of the head at `first` ends.
    size_t FamilyEnd(std::span<const ValueId> heads, size_t first) const {
        const std::string_view head = mValues.Text(heads[first]);
        size_t end = first + 1;
        for (; end < heads.size(); ++end) {
            // Whether the next with the delimiter begins with the head and the delimiter.
            const std::string_view value = mValues.Text(heads[end]);
            if (!value.starts_with(head))
                break;
            const std::string_view rest = value.substr(head.size());
            if (!rest.starts_with(PairDelimiter) && !PairDelimiter.starts_with(rest))
                break;
        }
        return end;
    }

    std::span<ValueId> RunOf(ValueId head) {
        return std::span(mBlock).subspan(mNext[head] - PairsOf(head), PairsOf(head));
    }

    bool Dense(size_t partners) const { return partners * DenseShare >= mValues.Count(); }

    // Puts the partners of the range's heads in the block, each head's in a run of its own, in one pass
    // over the groups.
    void Gather(std::span<const ValueId> range, size_t pairs) {
        mBlock.resize(pairs);
        std::uint32_t start = 0;
        for (const ValueId head : range) {
            mNext[head] = start;
            start += PairsOf(head);
        }
        // Only the heads between these can be the range's, and their places in mNext are fetched ahead. One
        // comparison tells: below the least, the unsigned difference wraps around to above the span.
        const std::ranges::minmax_result<ValueId> bounds = std::ranges::minmax(range);
        const auto within = [&](ValueId value) { return value - bounds.min <= bounds.max - bounds.min; };
        const auto fetch = [&](size_t at) {
            if (within(mAll[at]))
                Prefetch(&mNext[mAll[at]]);
        };
        for (size_t group = 0; group < mPairs.mGroupsAdded; ++group) {
            // Each member but the last heads the pairs of those after it. The members of all groups lie in
            // one block, so the fetching goes on into the groups after.
            const std::span<const ValueId> members = mPairs.mGroups.Members(group);
            const auto first = static_cast<size_t>(members.data() - mAll.data());
            const size_t end = first + members.size();
            ForEachAhead(first, end - std::min<size_t>(members.size(), 1), mAll.size(), fetch,
                         [&](size_t at) {
                             const ValueId head = mAll[at];
                             if (!within(head) || mNext[head] == NotGathered)
                                 return;
                             const std::span<const ValueId> partners = mAll.subspan(at + 1, end - at - 1);
                             std::ranges::copy(partners, mBlock.begin() + mNext[head]);
                             mNext[head] += static_cast<std::uint32_t>(partners.size());
                         });
        }
    }

    void WriteRange(std::span<const ValueId> range, size_t pairs) {
        Gather(range, pairs);
        // All before any is written, so that the lines follow the block, whose texts are fetched ahead.
        for (const ValueId head : range) {
            if (!Dense(PairsOf(head)))
                std::ranges::sort(RunOf(head));
        }
        for (size_t first = 0; first < range.size();) {
            const size_t end = FamilyEnd(range, first);
            const ValueId head = range[first];
            if (end > first + 1) {
                WriteFamily(range.subspan(first, end - first));
            } else if (Dense(PairsOf(head))) {
                WriteDense(head, RunOf(head));
            } else {
                WriteRun(head, RunOf(head));
            }
            Written(end - first);
            first = end;
        }
        for (const ValueId head : range)
            mNext[head] = NotGathered;
    }

    void WriteRun(ValueId head, std::span<const ValueId> partners) {
        SetHead(head);
        // The runs of the heads after this one follow in the block, and are written next.
        const auto from = static_cast<size_t>(partners.data() - mBlock.data());
        ForEachAhead(
            from, from + partners.size(), mBlock.size(),
            [&](size_t at) { mValues.PrefetchPlace(mBlock[at]); },
            [&](size_t at) { mValues.PrefetchBytes(mBlock[at]); }, [&](size_t at) { WriteLine(mBlock[at]); });
    }

    // Counting sort: counts the partners and writes them by looking at every value, which takes no longer
    // than sorting them would for a head of so many.
    void WriteDense(ValueId head, std::span<const ValueId> partners) {
        mTally.resize(mValues.Count());
        for (const ValueId partner : partners)
            ++mTally[partner];
        SetHead(head);
        for (ValueId value = 0; value < mTally.size(); ++value) {
            for (std::uint32_t times = std::exchange(mTally[value], 0); times > 0; --times)
                WriteLine(value);
        }
    }

    void WriteFamily(std::span<const ValueId> heads) {
        std::vector<std::string> lines;
        for (const ValueId head : heads) {
            for (const ValueId partner : RunOf(head))
                lines.push_back(Concat(mValues.Text(head), PairDelimiter, mValues.Text(partner)));
        }
        std::ranges::sort(lines);
        for (const std::string& line : lines) {
            mFile.Write(line, CrLf);
            ++mWritten;
        }
    }

    void SetHead(ValueId head) {
        mHead.assign(mValues.Text(head));
        mHead += PairDelimiter;
    }

    void WriteLine(ValueId partner) {
        mFile.Write(mHead, mValues.Text(partner), CrLf);
        ++mWritten;
    }

    // Lets messages run once for each head written, and tells how far the writing is at every hundredth.
    void Written(size_t heads) {
        for (const size_t end = mHeadsWritten + heads; mHeadsWritten < end; ++mHeadsWritten) {
            if ((mHeadsWritten + 1) % HeadsPerProgress == 0)
                mContext.Events.Progress(SortProgressText(static_cast<double>(mWritten), mPairs.Count()));
            mContext.RunMessages();
        }
    }

    const PairList& mPairs;
    EngineContext& mContext;
    FileWriter& mFile;
    const SortedValues& mValues;
    const std::span<const ValueId> mAll; // the members of all groups
    const size_t mPairsPerRange;
    // For each head of the range, where its run goes on in the block: its start before Gather, its end
    // after, from which RunOf counts back; NotGathered for the heads of no range under way.
    LargeVector<std::uint32_t> mNext;
    LargeVector<ValueId> mBlock;       // the runs of the range's heads
    LargeVector<std::uint32_t> mTally; // of a dense head's partners; all 0 in between
    std::string mHead;                 // the head and the delimiter
    size_t mWritten = 0;
    size_t mHeadsWritten = 0;
};

void PairList::AddGroup(size_t group) {
    assert(group == mGroupsAdded && group < mGroups.Count());
    const std::span<const ValueId> members = mGroups.Members(group);
    const std::uint64_t size = members.size();
    const std::uint64_t count = mCount + size * (size - 1) / 2;
    if (count > std::numeric_limits<int>::max())
        throw Error::Overflow();
    mCount = static_cast<int>(count);
    // Each member but the last heads the pairs of those after it. The counts are scattered, and the
    // members of all groups lie in one block, so the counts of the groups to come are fetched ahead too.
    const std::span<const ValueId> all = mGroups.Members();
    const auto first = static_cast<size_t>(members.data() - all.data());
    const size_t end = first + members.size();
    ForEachAhead(
        first, end, all.size(), [&](size_t at) { Prefetch(&mPairsOf[all[at]]); },
        [&](size_t at) {
            if (at + 1 < end)
                mPairsOf[all[at]] += static_cast<std::uint32_t>(end - 1 - at);
        });
    mGroupsAdded = group + 1;
}

void PairList::WriteSorted(EngineContext& context, FileWriter& file) const {
    // The writer goes over all groups, and counted the pairs of each.
    assert(mGroupsAdded == mGroups.Count());
    Writer(*this, context, file).WriteAll();
}

} // namespace warehouse
