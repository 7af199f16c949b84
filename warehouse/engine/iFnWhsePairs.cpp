#include "warehouse/engine/iFnWhsePairs.h"

#include <optional>

#include "kit/base/clsStopWatch.h"
#include "platform/base/Numbers.h"
#include "platform/base/ScopedValue.h"
#include "platform/base/Text.h"
#include "warehouse/engine/KeyedRecords.h"
#include "warehouse/engine/PairList.h"
#include "warehouse/engine/QuickSort.h"

namespace warehouse {

using namespace platform;

namespace {

constexpr int RecordsPerProgress = 100;
constexpr size_t GroupsPerProgress = 10;

} // namespace

// One export under way.
struct iFnWhsePairs::Run {
    std::shared_ptr<const TextRows> Mart;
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

        KeyedRecords groups;
        KeyedRecords links;
        Assemble(run, groups, links);
        SaveLinks(run, links);
        PairList pairs(groups.Values());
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

void iFnWhsePairs::Assemble(const Run& run, KeyedRecords& groups, KeyedRecords& links) const {
    std::vector<std::string_view> fields;
    for (int record = 1; record < run.Mart->Count(); ++record) {
        StopIfCancelled();
        fields.clear();
        ForEachPiece(run.Mart->Rows[record], Tab, [&](std::string_view field) { fields.push_back(field); });
        if (!fields.empty()) {
            groups.AddGroupMember(fields[0], fields.at(1));
            links.AddGroupMember(fields[1], fields[0]);
        }
        if (record % RecordsPerProgress == 0)
            mContext.Events.Progress(Concat("Assembling atoms and links: record ", record, "+"));
    }
    groups.DropRepeats();
    links.DropRepeats();
}

void iFnWhsePairs::SaveLinks(const Run& run, const KeyedRecords& links) {
    if (links.Count() == 0)
        throw Error::OutOfRange();
    TextRows lines = links.Lines();
    mLinkCount = lines.Count();
    SortLines(mContext, lines.Rows);
    run.StopIfOutdated();

    kit::clsFile file = mContext.NewFile();
    if (!file.Save(Join(lines.Rows, CrLf), run.LinksFile))
        throw Error::From(file.Failure(), "", " File: " + run.LinksFile);
    for (Run* outer = run.Outer; outer; outer = outer->Outer)
        outer->Outdated |= outer->Mart != run.Mart;
    mContext.Events.CommandResponse(
        Concat(lines.Count(), " links saved as tabular data to file ", run.LinksFile));
}

void iFnWhsePairs::Combine(const KeyedRecords& groups, PairList& pairs) const {
    for (size_t group = 0; group < groups.Count(); ++group) {
        if (groups.Members(group).size() >= 2) {
            StopIfCancelled();
            pairs.AddGroup(groups.Members(group));
        }
        if (group % GroupsPerProgress == 0)
            mContext.Events.Progress(Concat("Combining atom ", group, "..."));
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
