#include "warehouse/engine/PairList.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <utility>

#include "platform/base/Error.h"
#include "platform/base/Text.h"
#include "warehouse/engine/QuickSort.h"

namespace warehouse {

using namespace platform;

namespace {

using Id = PairList::Id;

constexpr size_t ValuesPerProgress = 100;

// A value that is paired with more than one in so many of all values finds them sooner by looking at all
// than by sorting its own.
constexpr size_t DenseShare = 32;

// Every name with an ending, in ascending order.
struct SortedNames {
    SortedNames(const EngineContext& context, const NameIndex& names, std::string_view ending)
        : Ids(names.Count()) {
        std::vector<std::string> texts(names.Count());
        for (Id id = 0; id < texts.size(); ++id)
            texts[id] = Concat(names.Name(id), ending);
        std::iota(Ids.begin(), Ids.end(), 0);
        std::ranges::sort(Ids, [&](Id a, Id b) {
            context.RunMessages();
            return texts[a] < texts[b];
        });
        for (const Id id : Ids)
            Texts.push_back(std::move(texts[id]));
    }

    std::vector<Id> Ids;
    std::vector<std::string> Texts;
};

} // namespace

// A line is a head, the first value with the delimiter, and a second value. Heads are taken in order, and
// under each the second values are tallied by their rank.
class PairList::Writer {
public:
    Writer(const PairList& pairs, EngineContext& context, FileWriter& file)
        : mPairs(pairs),
          mContext(context),
          mFile(file),
          mHeads(context, pairs.mNames, PairDelimiter),
          mSeconds(context, pairs.mNames, ""),
          mRankOf(pairs.mNames.Count()),
          mTally(pairs.mNames.Count()) {
        for (Id rank = 0; rank < mRankOf.size(); ++rank)
            mRankOf[mSeconds.Ids[rank]] = rank;
    }

    void WriteAll() {
        for (size_t head = 0; head < mHeads.Texts.size(); ++head) {
            if ((head + 1) % ValuesPerProgress == 0)
                mContext.Events.Progress(SortProgressText(static_cast<double>(mTallied), mPairs.Count()));
            mContext.RunMessages();
            WriteHead(head);
        }
        while (!mWaiting.empty())
            WriteFirstWaiting();
    }

private:
    // Where a head begins the next, as "a**" begins "a***", lines of later heads may stand between its own.
    // Its lines therefore wait for their turn.
    void WriteHead(size_t head) {
        const std::vector<std::string>& heads = mHeads.Texts;
        const bool waits = head + 1 < heads.size() && heads[head + 1].starts_with(heads[head]);
        WriteWaitingBefore(heads[head]);
        TallyPartners(mHeads.Ids[head]);
        std::string line = heads[head];
        for (const Id rank : mRanks) {
            line.resize(heads[head].size());
            line += mSeconds.Texts[rank];
            const Id times = std::exchange(mTally[rank], 0);
            if (waits) {
                mWaiting[line] += times;
            } else {
                WriteWaitingBefore(line);
                WriteLine(line, times);
            }
        }
    }

    void WriteWaitingBefore(const std::string& text) {
        while (!mWaiting.empty() && mWaiting.begin()->first < text)
            WriteFirstWaiting();
    }

    void WriteFirstWaiting() {
        auto first = mWaiting.extract(mWaiting.begin());
        WriteLine(first.key(), first.mapped());
    }

    // Leaves `line` with its line end.
    void WriteLine(std::string& line, Id times) {
        line += CrLf;
        for (; times > 0; --times)
            mFile.Write(line);
    }

    // Fills mTally, and mRanks with the places in it that are not 0, in ascending order.
    void TallyPartners(Id first) {
        mRanks.clear();
        for (const std::span<const Id> partners : mPairs.mPartners[first]) {
            mTallied += partners.size();
            for (const Id partner : partners) {
                if (mTally[mRankOf[partner]]++ == 0)
                    mRanks.push_back(mRankOf[partner]);
            }
        }
        if (mRanks.size() * DenseShare < mTally.size()) {
            std::ranges::sort(mRanks);
            return;
        }
        mRanks.clear();
        for (Id rank = 0; rank < mTally.size(); ++rank) {
            if (mTally[rank] > 0)
                mRanks.push_back(rank);
        }
    }

    const PairList& mPairs;
    EngineContext& mContext;
    FileWriter& mFile;
    const SortedNames mHeads;
    const SortedNames mSeconds;
    std::vector<Id> mRankOf;
    std::vector<Id> mTally;
    std::vector<Id> mRanks;
    std::map<std::string, Id> mWaiting; // each line with the number of groups that give it
    size_t mTallied = 0;
};

void PairList::AddGroup(std::span<const Id> members) {
    const std::uint64_t size = members.size();
    const std::uint64_t count = mCount + size * (size - 1) / 2;
    if (count > std::numeric_limits<int>::max())
        throw Error::Overflow();
    mCount = static_cast<int>(count);
    for (size_t i = 0; i + 1 < members.size(); ++i)
        mPartners[members[i]].push_back(members.subspan(i + 1));
}

void PairList::WriteSorted(EngineContext& context, FileWriter& file) const {
    Writer(*this, context, file).WriteAll();
}

} // namespace warehouse
