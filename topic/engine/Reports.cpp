/*
 * Builds a topic's report from the warehouse table and later sorts it by a column. Generation
 * indexes the table once per key column, appends each member's rows to one growing text and saves
 * that text after each member, so a stop loses little. Messages run in between, so a sort or a
 * stop can arrive in mid-generation. Generation and sorting share a save counter, by which a
 * generation notices that the file is no longer the one it wrote.
 */
#include "topic/engine/Reports.h"

#include <algorithm>

#include "platform/base/Files.h"
#include "platform/base/ScopedValue.h"
#include "topic/engine/RowIndex.h"
#include "topic/engine/clsFunctionality.h"

namespace topic {

using namespace platform;

namespace {

// Keeps a file equal to a growing text and one more CR LF. It only adds what is new, as long as the file is
// the one that it wrote last.
class GrowingFile {
public:
    GrowingFile(std::string fileSpec, std::uint64_t& saveCount)
        : mFileSpec(std::move(fileSpec)), mSaveCount(saveCount) {}

    const std::string& FileSpec() const { return mFileSpec; }

    // A whole save is on the disk when it returns; an addition is not, until Finish.
    bool Save(std::string_view text) {
        // Must be worked out before the counter moves on. Another save through the same counter
        // since the last one here makes the two differ, and the file is then written whole.
        const bool undisturbed = mSaved && mSaveCount == mOwnCount;
        mOwnCount = ++mSaveCount;
        bool added = false;
        const bool saved = CarryOn([&] {
            // The text may only grow between saves. If 100 characters were saved and the text now
            // has 130, only the last 30 are handed on, along with the length already held.
            added = undisturbed && ExtendFile(mFileSpec, *mSaved, text.substr(*mSaved), CrLf);
            if (!added)
                SaveFile(mFileSpec, {text, CrLf});
        });
        // A failed save forgets the length, so the next one writes the whole text instead of
        // adding to a file in an unknown state.
        mSaved = saved ? std::optional(text.size()) : std::nullopt;
        mUnflushed = saved && added;
        return saved;
    }

    // Puts the additions on the disk. False when they may not have reached it.
    bool Finish() {
        // The flag is cleared before the flush, so a second call does nothing and answers true.
        return !std::exchange(mUnflushed, false) || CarryOn([this] { FlushFile(mFileSpec); });
    }

private:
    std::string mFileSpec;
    std::uint64_t& mSaveCount;
    std::uint64_t mOwnCount = 0;
    std::optional<size_t> mSaved; // how much of the text the file holds
    bool mUnflushed = false;
};

void RespondAndShow(clsFunctionality& engine, const std::string& text, Icon symbol = Icon::None) {
    engine.CommandResponse(text);
    engine.Host().ShowBox({text, symbol});
}

std::string SortedReport(std::string_view report, int column) {
    // The ending is trimmed first, or it would count as an empty line and sort to the top. The
    // header is taken out before sorting and put back after.
    std::vector<std::string_view> lines = Split(TrimEnding(report, CrLf), CrLf);
    if (lines.empty())
        return {};
    const std::string_view header = lines.front();
    lines.erase(lines.begin());
    SortByColumn(lines, column);
    lines.insert(lines.begin(), header);
    return Join(lines, CrLf);
}

} // namespace

// Works out each key once, before sorting, instead of at each comparison. Keys compare as text, so
// "10" comes before "9", and lines without the field come first.
void SortByColumn(std::vector<std::string_view>& lines, int column) {
    struct Keyed {
        std::string_view Key;
        std::string_view Line;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(lines.size());
    for (const std::string_view line : lines)
        keyed.push_back({FieldOf(line, column).value_or(""), line});
    std::ranges::stable_sort(keyed, {}, &Keyed::Key);
    std::ranges::transform(keyed, lines.begin(), &Keyed::Line);
}

// Throws when no topic is selected, before any state has changed. Without members the result is
// the header alone and no file is written.
std::string Reports::Generate(const AtomsRef& atoms) {
    iFnData& data = mEngine.Data();
    GrowingFile file(mEngine.Root().TopicFile(*Required(mEngine.Context().Selection()), ReportFileName),
                     mSaveCount);
    mEngine.CommandResponse("Generating a report from warehouse data...");
    data.SetReportGenerationEnabled(true);

    const std::string warehouse = mEngine.Root().InDataFolder(WarehouseFileName);
    std::optional<std::string> content = mEngine.TryRead(warehouse);
    if (!content) {
        RespondAndShow(mEngine, "Data warehouse not available: " + warehouse);
        return {};
    }
    RowIndex table(std::move(*content));
    std::string report = Concat(table.Header(), CrLf);

    const ScopedValue generating(mGenerating, true);
    // However the generation ends, what it wrote is on the disk by then.
    std::string lastSaved;
    // Additions are flushed only here, so a failure casts doubt on the file up to the last member
    // that was saved, and the message names that one.
    const auto finish = [&] {
        const bool finished = file.Finish();
        if (!finished)
            mEngine.CommandResponse(
                Concat("Unable to save the report on member ", lastSaved, " to file ", file.FileSpec()));
        return finished;
    };
    bool complete = true;
    // The count is read anew each time round, since messages that ran meanwhile may have changed
    // the list.
    for (size_t number = 1; atoms && number <= atoms->Count(); ++number) {
        if (!data.ReportGenerationEnabled()) {
            mEngine.Host().ShowBox({"Report aborted", Icon::Information});
            mEngine.CommandResponse("Report generation aborted");
            complete = false;
            break;
        }
        // Answers whether the generation may go on: indexing a long table hears a stop as a scan does.
        const auto showProgress = [&](const auto& line) {
            mEngine.Progress(Concat(number, ':', line));
            mEngine.Host().RunMessages();
            return data.ReportGenerationEnabled();
        };
        showProgress(number == 1 ? "" : std::to_string(table.LineCount()));
        // Returns at once while the key column stays the same. A column changed by a message is
        // taken up here, for this member and those after it.
        table.IndexOn(data.ReportKeyColumn(), showProgress);
        // A stop may have left the index half built, so no rows are taken from it. The caller gets
        // an empty text here, whereas a stop noticed at the top of the loop returns the report so
        // far. The file keeps the members saved before in both cases.
        if (!data.ReportGenerationEnabled() && table.LineCount() > 1) {
            finish();
            return {};
        }

        const std::string& name = atoms->Item(number)->Name;
        table.AppendRows(name, report);
        // Only the last save decides. If member 2 fails and member 3 succeeds, the file is whole
        // again, because the save after a failure writes everything.
        complete = file.Save(report);
        if (complete) {
            lastSaved = name;
            mEngine.Context().Reselect();
        } else {
            mEngine.CommandResponse(
                Concat("Unable to save the report on member ", name, " to file ", file.FileSpec()));
        }
    }
    // The flush comes first in the condition, so that it happens after an abort or a failed save
    // too.
    complete = finish() && complete;
    if (complete) {
        mEngine.CommandResponse(Concat("Report generated from warehouse records for matches in column ",
                                       data.ReportKeyColumn(), " (zero-base)"));
    }
    mEngine.Strings().TrimTrailingCharacters(report, CrLf);
    return report;
}

// A missing file gives an empty text without a message. Because the sort starts from the file's
// present order, lines with equal keys keep the order of an earlier sort.
std::string Reports::Sort(const iTopic& topic) {
    const std::string fileSpec = mEngine.Root().TopicFile(topic, ReportFileName);
    const int column = mEngine.Data().ReportSortColumn();
    kit::clsFile file = mEngine.NewFile();
    if (!file.FileExists(fileSpec))
        return {};

    std::string report;
    if (!CarryOn([&] { report = SortedReport(file.ReadAll(), column); })) {
        const std::string failure =
            Concat("Unable to sort ", topic.Name, " on column ", column, " of columns 0-7");
        mEngine.CommandResponse(failure);
        return "Error encountered: " + failure;
    }
    // Counted before the write, so that a generation in progress replaces the sorted file with its
    // own whole text at its next save.
    ++mSaveCount;
    if (!file.Save(report))
        RespondAndShow(mEngine, "Unable to save the sorted report to file " + fileSpec, Icon::Warning);
    return report;
}

} // namespace topic
