#include "warehouse/engine/PairList.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>
#include <utility>

#include "platform/base/Error.h"
#include "platform/base/Prefetch.h"
#include "platform/base/Text.h"
#include "warehouse/engine/QuickSort.h"

namespace warehouse {

using namespace platform;

namespace {

constexpr size_t HeadsPerProgress = 100;

// A head that is paired with more than one in so many of all values finds them sooner by looking at all
// than by sorting its own.
constexpr size_t DenseShare = 32;

} // namespace

// A line is a head, the delimiter and a partner. The heads are taken in the order of their text with the
// delimiter, and under each the partners in theirs, which is their order as numbers. Where a head with the
// delimiter begins others, as "a**" begins "a**b**" and "a*" + "**", the lines of those heads sort among
// one another by their whole text, so such a family of heads is written by sorting its lines.
class PairList::Writer {
public:
    Writer(const PairList& pairs, EngineContext& context, FileWriter& file)
        : mPairs(pairs),
          mContext(context),
          mFile(file),
          mValues(pairs.mGroups.Values()),
          mMembers(pairs.mGroups.Members()),
          mLast(mMembers.size()),
          mTally(mValues.Count()) {
        PlaceHeads();
    }

    void WriteAll() {
        const std::vector<ValueId> order = OrderOf(mContext, mValues.Count(), PairDelimiter,
                                                   [&](ValueId value) { return mValues.Text(value); });
        std::vector<ValueId> heads;
        std::ranges::copy_if(order, std::back_inserter(heads),
                             [&](ValueId head) { return mHeadStarts[head] < mHeadStarts[head + 1]; });
        for (size_t first = 0; first < heads.size();) {
            size_t end = first + 1;
            while (end < heads.size() && BeginsWithHead(mValues.Text(heads[end]), mValues.Text(heads[first])))
                ++end;
            // The partners of the heads to come are scattered: their places are fetched two heads ahead and
            // their texts one.
            if (first + 2 < heads.size())
                PrefetchPartners(heads[first + 2], &SortedValues::PrefetchPlace);
            if (first + 1 < heads.size())
                PrefetchPartners(heads[first + 1], &SortedValues::PrefetchText);
            if (end == first + 1)
                WriteHead(heads[first]);
            else
                WriteFamily(std::span(heads).subspan(first, end - first));
            for (; first < end; ++first) {
                if ((first + 1) % HeadsPerProgress == 0)
                    mContext.Events.Progress(SortProgressText(static_cast<double>(mWritten), mPairs.Count()));
                mContext.RunMessages();
            }
        }
    }

private:
    // Whether a value with the delimiter begins with the head and the delimiter.
    static bool BeginsWithHead(std::string_view value, std::string_view head) {
        if (!value.starts_with(head))
            return false;
        const std::string_view rest = value.substr(head.size());
        return rest.starts_with(PairDelimiter) || PairDelimiter.starts_with(rest);
    }

    // For each head, where its groups hold it: its partners follow it there up to the group's last value.
    void PlaceHeads() {
        mHeadStarts.resize(mPairs.mHeadCount.size() + 1);
        std::inclusive_scan(mPairs.mHeadCount.begin(), mPairs.mHeadCount.end(), mHeadStarts.begin() + 1);
        std::vector<std::uint32_t> next(mHeadStarts.begin(), mHeadStarts.end() - 1);
        mPlaces.resize(mHeadStarts.back());
        const KeyedRecords& groups = mPairs.mGroups;
        for (size_t group = 0; group < mPairs.mGroupsAdded; ++group) {
            const std::span<const ValueId> members = groups.Members(group);
            if (members.empty())
                continue;
            const auto start = static_cast<std::uint32_t>(members.data() - mMembers.data());
            mLast[start + members.size() - 1] = true;
            for (std::uint32_t at = 0; at + 1 < members.size(); ++at)
                mPlaces[next[members[at]]++] = start + at;
        }
    }

    // Calls `visit` with each partner of the head, once for every group that pairs them.
    template <typename Visitor>
    void ForEachPartner(ValueId head, Visitor&& visit) const {
        constexpr std::uint32_t Ahead = 8;
        for (std::uint32_t place = mHeadStarts[head]; place < mHeadStarts[head + 1]; ++place) {
            if (place + 2 * Ahead < mPlaces.size())
                Prefetch(&mMembers[mPlaces[place + 2 * Ahead]]);
            if (place + Ahead < mPlaces.size()) {
                const ValueId partner = mMembers[mPlaces[place + Ahead] + 1];
                Prefetch(&mTally[partner]);
                mValues.PrefetchPlace(partner);
            }
            if (place + Ahead / 2 < mPlaces.size())
                mValues.PrefetchText(mMembers[mPlaces[place + Ahead / 2] + 1]);
            for (std::uint32_t at = mPlaces[place]; !mLast[at];)
                visit(mMembers[++at]);
        }
    }

    void PrefetchPartners(ValueId head, void (SortedValues::*prefetch)(ValueId) const) const {
        ForEachPartner(head, [&](ValueId partner) { (mValues.*prefetch)(partner); });
    }

    void WriteHead(ValueId head) {
        mRanks.clear();
        ForEachPartner(head, [&](ValueId partner) {
            if (mTally[partner]++ == 0)
                mRanks.push_back(partner);
        });
        if (mRanks.size() * DenseShare < mTally.size()) {
            std::ranges::sort(mRanks);
        } else {
            mRanks.clear();
            for (ValueId value = 0; value < mTally.size(); ++value) {
                if (mTally[value] > 0)
                    mRanks.push_back(value);
            }
        }
        std::string& line = mLine;
        line.assign(mValues.Text(head));
        line += PairDelimiter;
        const size_t headSize = line.size();
        ForEachAhead(
            mValues, mRanks.size(), [&](size_t at) { return mRanks[at]; },
            [&](size_t at) {
                const ValueId partner = mRanks[at];
                line.resize(headSize);
                Append(line, mValues.Text(partner), CrLf);
                for (std::uint32_t times = std::exchange(mTally[partner], 0); times > 0; --times)
                    WriteLine(line);
            });
    }

    void WriteFamily(std::span<const ValueId> heads) {
        std::vector<std::string> lines;
        for (const ValueId head : heads) {
            ForEachPartner(head, [&](ValueId partner) {
                lines.push_back(Concat(mValues.Text(head), PairDelimiter, mValues.Text(partner)));
            });
        }
        std::ranges::sort(lines);
        for (std::string& line : lines)
            WriteLine(line += CrLf);
    }

    void WriteLine(std::string_view line) {
        mFile.Write(line);
        ++mWritten;
    }

    const PairList& mPairs;
    EngineContext& mContext;
    FileWriter& mFile;
    const SortedValues& mValues;
    std::span<const ValueId> mMembers;
    std::vector<std::uint32_t> mHeadStarts;
    std::vector<std::uint32_t> mPlaces;
    std::vector<bool> mLast; // the places where a group ends
    std::vector<std::uint32_t> mTally;
    std::vector<ValueId> mRanks;
    std::string mLine;
    size_t mWritten = 0;
};

void PairList::AddGroup(size_t group) {
    const std::span<const ValueId> members = mGroups.Members(group);
    const std::uint64_t size = members.size();
    const std::uint64_t count = mCount + size * (size - 1) / 2;
    if (count > std::numeric_limits<int>::max())
        throw Error::Overflow();
    mCount = static_cast<int>(count);
    for (size_t at = 0; at + 1 < members.size(); ++at)
        ++mHeadCount[members[at]];
    mGroupsAdded = group + 1;
}

void PairList::WriteSorted(EngineContext& context, FileWriter& file) const {
    Writer(*this, context, file).WriteAll();
}

} // namespace warehouse
