#include "warehouse/engine/iFnWhsePairs.h"

#include <algorithm>
#include <optional>

#include "kit/base/clsStopWatch.h"
#include "platform/base/Numbers.h"
#include "platform/base/Prefetch.h"
#include "platform/base/ScopedValue.h"
#include "platform/base/Text.h"
#include "warehouse/engine/KeyedRecords.h"
#include "warehouse/engine/PairList.h"
#include "warehouse/engine/QuickSort.h"
#include "warehouse/engine/SortedValues.h"
#include "warehouse/engine/TextOrder.h"

namespace warehouse {

using namespace platform;

namespace {

constexpr size_t RecordsPerProgress = 100;
constexpr size_t GroupsPerProgress = 10;

// A progress raised thousands of times in an export: its text is made again in one buffer each time, rather
// than in a new one.
class FrequentProgress {
public:
    explicit FrequentProgress(const EngineContext& context) : mContext(context) {}

    template <typename... Pieces>
    void Raise(const Pieces&... pieces) {
        mText.clear();
        Append(mText, pieces...);
        mContext.Events.Progress(mText);
    }

private:
    const EngineContext& mContext;
    std::string mText;
};

} // namespace

// One export under way.
struct iFnWhsePairs::Run {
    std::shared_ptr<const MartLines> Mart;
    std::string LinksFile;
    std::string PairsFile;
    Run* Outer; // the export inside which this one was typed
    bool Outdated = false;

    // Going on would put older files over newer ones, or one mart's pairs beside another's links.
    void StopIfOutdated() const {
        if (Outdated)
            throw Stopped();
    }
};

bool iFnWhsePairs::Export() {
    const auto& respond = mContext.Events.CommandResponse;
    SetCancelExport(false);
    if (!mMart.Pulled()) {
        respond("Unable to Export pairs because the Mart has not been pulled");
        return false;
    }
    try {
        Run run{mMart.Lines(), mContext.DataFile(LinksFileName), mContext.DataFile(PairsFileName), mRunning};
        const ScopedValue running(mRunning, &run);
        const kit::clsStopWatch watch;
        respond("Pairs Export beginning...");

        SaveLinks(run, Assemble(run));
        const KeyedRecords groups = KeyedRecords::Groups(*run.Mart);
        PairList pairs(groups);
        Combine(groups, pairs);
        if (!SavePairs(run, pairs))
            return false;

        mExported = true;
        respond("Pairs saved as " + run.PairsFile);
        respond(Concat("Pairs Export complete (Process time: ", NumberText(watch.Elapsed() / 1000.0), ")"));
        return true;
    } catch (const Stopped&) {
        respond("Pairs Export stopped");
    } catch (const std::exception& cause) {
        respond(Error::From(cause, "Error in clsFunctionality.iFnWhsePairs_Export: ").Description());
    }
    return false;
}

LargeVector<std::uint32_t> iFnWhsePairs::Assemble(const Run& run) const {
    const MartLines& mart = *run.Mart;
    LargeVector<std::uint32_t> linesOfA(mart.ValuesA().Count());
    FrequentProgress progress(mContext);
    const auto count = static_cast<size_t>(mart.Count());
    // The lines sort by B, so their A values are scattered.
    ForEachAhead(
        1, count, count,
        [&](size_t record) {
            if (!mart.At(record).IsEmpty())
                Prefetch(&linesOfA[mart.At(record).A()]);
        },
        [&](size_t record) {
            StopIfCancelled();
            if (const MartLine line = mart.At(record); !line.IsEmpty())
                ++linesOfA[line.A()];
            if (record % RecordsPerProgress == 0)
                progress.Raise("Assembling atoms and links: record ", record, "+");
        });
    return linesOfA;
}

// The links sort by whole line. Their keys differ, so a key with the TAB after it orders its line, and the
// sort is given that order as numbers, each with its record below it.
void iFnWhsePairs::SaveLinks(const Run& run, std::span<const std::uint32_t> linesOfA) {
    const KeyedRecords links = KeyedRecords::Links(*run.Mart, linesOfA);
    if (links.Count() == 0)
        throw Error::OutOfRange();
    mLinkCount = static_cast<int>(links.Count());
    const LargeVector<ValueId> order = OrderOf(
        mContext, links.Count(), Tab, [&](ValueId record) { return links.Keys().Text(links.Key(record)); });
    // OrderOf has ordered them already, but the engine's sort orders them again from the records' order,
    // as it would their texts: its progress texts and the messages it lets run are the export's.
    LargeVector<std::uint64_t> lines(links.Count());
    for (std::uint32_t rank = 0; rank < order.size(); ++rank)
        lines[order[rank]] = std::uint64_t{rank} << 32 | order[rank];
    SortLines(mContext, lines);
    run.StopIfOutdated();

    LargeVector<std::uint32_t> sorted(lines.size());
    std::ranges::transform(lines, sorted.begin(),
                           [](std::uint64_t line) { return static_cast<std::uint32_t>(line); });
    try {
        FileSaver file(run.LinksFile);
        links.Write(file, sorted);
        file.Commit();
    } catch (const std::exception& cause) {
        throw Error::From(cause, "", " File: " + run.LinksFile);
    }
    for (Run* outer = run.Outer; outer; outer = outer->Outer)
        outer->Outdated |= outer->Mart != run.Mart;
    mContext.Events.CommandResponse(
        Concat(mLinkCount, " links saved as tabular data to file ", run.LinksFile));
}

void iFnWhsePairs::Combine(const KeyedRecords& groups, PairList& pairs) const {
    FrequentProgress progress(mContext);
    for (size_t group = 0; group < groups.Count(); ++group) {
        if (groups.Members(group).size() >= 2)
            StopIfCancelled();
        pairs.AddGroup(group);
        if (group % GroupsPerProgress == 0)
            progress.Raise("Combining atom ", group, "...");
    }
}

bool iFnWhsePairs::SavePairs(const Run& run, const PairList& pairs) {
    mPairCount = pairs.Count();
    if (mPairCount == 0)
        throw Error::OutOfRange();

    std::optional<FileSaver> file;
    try {
        pairs.WriteSorted(mContext, file.emplace(run.PairsFile));
    } catch (const Error&) {
        file.reset();
    }
    run.StopIfOutdated();
    mContext.Events.CommandResponse("Pairs sorted");
    return file && CarryOn([&] { file->Commit(); });
}

// Lets messages run first: that is when a Stop arrives.
void iFnWhsePairs::StopIfCancelled() const {
    mContext.RunMessages();
    mRunning->StopIfOutdated();
    if (CancelExport())
        throw Stopped();
}

} // namespace warehouse
