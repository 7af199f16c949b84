/*
 * Loads, clears and extracts the data that the engine works on, and reports progress through the
 * engine's command responses. Imported pairs sit in a shared table that is replaced as a whole,
 * never edited in place. The iteration flag kept here also guards the selection: while it is set,
 * the context refuses to change the selected topic. Clustering, nested loading and extraction are
 * handed on to their own helpers, and the methods here turn the outcomes into plain results.
 */
#include "topic/engine/iFnData.h"

#include "platform/base/Numbers.h"
#include "platform/base/TextEncoding.h"
#include "topic/engine/Clustering.h"
#include "topic/engine/clsFunctionality.h"

namespace topic {

using namespace platform;

namespace {

constexpr std::int16_t DefaultKeyColumn = 4;

} // namespace

std::vector<std::string> iFnData::PairsArray() const {
    // The lines are views, so they are copied into strings that stay valid after a later import
    // replaces the table.
    const std::vector<std::string_view> lines = mPairs->Lines();
    return {lines.begin(), lines.end()};
}

void iFnData::SetIterationEnabled(bool enabled) {
    mIterationEnabled = enabled;
    mEngine.CommandResponse(Concat("Iteration ", enabled ? "enabled" : "disabled"));
}

bool iFnData::AppendCommentFile(std::string_view newLine, const std::string& commentFileSpec,
                                bool sendEventMsg) {
    try {
        kit::clsFile file = mEngine.NewFile();
        // The line goes in the encoding the file is shown in, which takes reading the file.
        const std::string old = file.FileExists(commentFileSpec) ? file.ReadAll(commentFileSpec) : "";
        const TypedAddition addition = AddTyped(old, newLine);
        // Save tells of a failure by its result. Throwing here sends it through the handler below,
        // which adds the file's name as it does for every other error.
        if (!file.Save(addition.Bytes, commentFileSpec, !addition.Rewrites))
            throw Error(file.Failure());
        // Reached only once the line has been saved, so a handler never hears of a line that
        // failed to get into the file.
        if (sendEventMsg)
            mEngine.CommentAppended(newLine);
        mEngine.CommandResponse("Comment line appended");
        return true;
    } catch (const std::exception& cause) {
        throw Error::From(
            cause, "DUVRAN.clsFunctionality.iFnData_AppendCommentFile: ", " - File: " + commentFileSpec);
    }
}

void iFnData::ClusterAtomsRadial(const TopicRef& topic, std::string_view maxKiloIters) {
    ClusterRadially(mEngine, topic, maxKiloIters);
}

void iFnData::ClusterAtoms3D(const TopicRef& topic, std::string_view maxKiloIters) {
    ClusterInSpace(mEngine, topic, maxKiloIters);
}

AtomsRef iFnData::LoadMembers(const std::string& membersFileSpec) {
    // The scope puts the pointer back on every way out, an exception included.
    const ScopedPointer busy(mEngine.Host(), Pointer::Hourglass);
    const std::optional<std::string> text = mEngine.TryRead(membersFileSpec);
    return text ? mEngine.Tabular().DeserializeMembers(*text) : nullptr;
}

bool iFnData::LoadNestedTopics(std::string_view name, const TopicRef& parent) {
    // Checked before the loader is called, since the name becomes part of a folder path.
    if (!StaysInFolder(name))
        return false;
    const ScopedPointer busy(mEngine.Host(), Pointer::Hourglass);
    mLoader.Load(name, parent);
    // Says only that the name was accepted and the load ran to its end, not that a topic was
    // found.
    return true;
}

bool iFnData::LoadPairs() {
    iRoot& root = mEngine.Root();
    const ScopedPointer busy(mEngine.Host(), Pointer::Hourglass);
    mEngine.CommandResponse(Concat("Importing pair data from ", root.InDataFolder(PairsFileName), "..."));
    // Gives the window a chance to show the response before the read keeps this thread busy.
    mEngine.Host().RunMessages();

    const std::string fileSpec = root.InDataFolder(PairsFileName);
    if (!mEngine.NewFile().FileExists(fileSpec)) {
        mEngine.Host().ShowBox({Concat("The file Paired.txt is not found in the Data folder: ", fileSpec,
                                       CrLf, " Import aborted."),
                                Icon::Information});
        // A missing file gives true as well, so the result does not tell a caller whether pairs
        // were imported.
        return true;
    }
    const bool imported = CarryOn([&] {
        std::string text = mEngine.NewFile().ReadAll(fileSpec);
        mEngine.Strings().TrimTrailingCharacters(text, CrLf);
        // Assigned only after the text has been read and the table built. Whoever still holds the
        // earlier table keeps it unchanged.
        mPairs = std::make_shared<PairTable>(std::move(text));
    });
    // Sent after a failed read too; handlers then find the earlier pairs.
    CarryOn([&] { mEngine.PairsStringBufferLoaded(root); });
    mEngine.CommandResponse(imported
                                ? Concat("Import complete of ", mPairs->LineCount(), " pairs from ", fileSpec)
                                : "Unable to read " + fileSpec);
    return true;
}

bool iFnData::LoadWarehouse(const std::string& filespec) {
    mEngine.CommandResponse("Loading warehouse data");
    mWarehouse.SetWarehouseString(mEngine.NewFile().ReadAll(filespec));
    // Reached only on success, because a failure leaves by exception after the first response.
    mEngine.CommandResponse("Warehouse data loaded");
    return false;
}

bool iFnData::ClearTopicGraph() {
    mEngine.Root().Topic = nullptr;
    mEngine.Root().TopicSpace = {};
    // The context refuses this while iteration is enabled, and the flag is cleared only on the
    // next line. That order is what keeps a running clustering's topic selected; with the two
    // swapped the selection would be dropped.
    mEngine.Context().SetSelection(nullptr);
    // Set directly and not through SetIterationEnabled, so no response about iteration is given.
    mIterationEnabled = false;
    mLoader.ForgetPlaces();
    mEngine.DocumentCleared();
    mEngine.CommandResponse("Topic Graph Cleared");
    return true;
}

bool iFnData::ExtractAtoms(std::string_view topicName) {
    return mExtraction.FromPairs(topicName) == Extracted::Saved;
}

bool iFnData::ExtractSelectedAtoms(std::string_view topicName) {
    return mExtraction.FromSegment(topicName) == Extracted::Saved;
}

bool iFnData::ExtractResidualAtoms(std::string_view residualTopicName, bool* declined) {
    const Extracted outcome = mExtraction.FromResidue(residualTopicName);
    // The result is false both for a declined replacement and for other outcomes without a saved
    // file; this flag tells them apart.
    if (declined)
        *declined = outcome == Extracted::Declined;
    return outcome == Extracted::Saved;
}

bool iFnData::ReadReportKey() {
    mEngine.CommandResponse("Reading ReportKeyColumn from Conjecture data");
    const std::string fileSpec = mEngine.Root().InDataFolder(ConjectureFileName);
    kit::clsFile file = mEngine.NewFile();
    if (!file.FileExists(fileSpec)) {
        // Only a missing file brings in the default of 4. A file that exists but cannot be read
        // leaves the column as it was.
        mReportKeyColumn = DefaultKeyColumn;
        mEngine.CommandResponse(
            Concat("Conjecture data not found -defaulting report key column to ", DefaultKeyColumn));
        return false;
    }
    try {
        // Takes no file name: it reads the one given to FileExists above.
        const std::string columns = file.ReadAll();
        // The first field of the text is the column, so text that starts with 2 and a TAB sets
        // column 2. A conversion that throws does so before the assignment.
        mReportKeyColumn = ToWhole<std::int16_t>(FieldOf(columns, 0).value_or(""));
    } catch (const std::exception& cause) {
        mEngine.CommandResponse(
            Error::From(cause, "Report Key Column not set. Error reading " + fileSpec).Description());
        return false;
    }
    mEngine.CommandResponse(Concat("Report key Column set to ", mReportKeyColumn));
    return true;
}

void iFnData::RandomizeAtoms(const TopicRef& topic) {
    Scatter(mEngine, topic);
}

void iFnData::SortStringArray(std::vector<std::string_view>& sourceArray) const {
    SortByColumn(sourceArray, mReportSortColumn);
}

} // namespace topic
