// What the tabs show of the project, and the buttons of the Results tab.
#include "concepttree/window/Forms.h"
#include "concepttree/window/frmMain.h"
#include "concepttree/window/tvwops.h"
#include "platform/base/Numbers.h"
#include "platform/qt/Encoding.h"

namespace concepttree {

using namespace platform;

namespace {

constexpr std::string_view ConceptCount = "# of Concepts: ";
constexpr std::string_view NeighborhoodCount = "# of Neighborhoods: ";
constexpr std::string_view TextSize = "Original Text Archive Size: ";
constexpr std::string_view ResultSize = "Resulting Halvet File Size: ";
constexpr std::string_view Ratio = "Resulting/Original: ";

void SetCaptions(QLabel* onResults, QLabel* onOverview, std::string_view text) {
    SetCaption(onResults, text);
    SetCaption(onOverview, text);
}

// For a text of the user's, which may be longer than its label has room for.
void OfferWhole(QLabel* label, std::string_view text) {
    label->setToolTip(text.empty() ? QString() : PlainToolTip(text));
}

} // namespace

void frmMain::PropogateForms() {
    staMain->ShowText("Populating Lists...");
    const std::vector<std::string_view> concepts = ConceptsOf(*gvlrHash);
    // The concepts are views of text held elsewhere, so the box is given strings of its own.
    mOptions->lstAvailWords->SetItems(Words(concepts.begin(), concepts.end()));
    // Must come before the neighborhood count is shown, since that figure is asked of the tree.
    mResults->tvwResults->ShowTable(gvlrHash);
    ShowDetails("Created On: ", "Last Modified: ");
    ShowSizes();
    // The box sorts a copy; the project's array keeps its order.
    mOptions->Stop.List->SetItems(gvarStopwords);
    mOptions->Go.List->SetItems(gvarGowords);
    SetCaptions(mResults->lblNoConcepts, mOverview->lblNoConcepts, Concat(ConceptCount, concepts.size()));
    SetCaptions(mResults->lblNoNbr, mOverview->lblNoNbr,
                Concat(NeighborhoodCount, mResults->tvwResults->NeighborhoodCount()));
    staMain->Rest();
}

void frmMain::ConnectResults() {
    OnClick(mResults->cmdExpand, [this] { ExpandAllNodes(*mResults->tvwResults, *staMain); });
    OnClick(mResults->cmdCollapse, [this] { CollapseAllNodes(*mResults->tvwResults, *staMain); });
    OnClick(mResults->cmdExportDUVRAN, [this] { ExportTable(); });
}

// The callers choose the wording of the dates, as it differs between a new, an opened and an empty
// project. All else is read from the project state, which must therefore be assigned first.
void frmMain::ShowDetails(std::string_view created, std::string_view modified) {
    SetCaption(mOverview->lblProjName, "Project Name: " + gstrProjName);
    SetCaption(mOverview->lblAuthor, HasProject() ? "Author: " + gstrProjAuth : "Author:");
    SetCaption(mOverview->lblCreated, Concat(created, gstrProjCDate));
    SetCaption(mOverview->lblModified, Concat(modified, gstrProjMDate));
    SetCaption(mOverview->lblArchiveDir,
               HasProject() ? "Working Text Directory: " + gstrArchiveDir : "Working Text Directory:");
    // The tooltips hold the bare text without the caption's prefix, and an empty text removes the
    // tooltip left by an earlier project.
    OfferWhole(mOverview->lblProjName, gstrProjName);
    OfferWhole(mOverview->lblAuthor, gstrProjAuth);
    OfferWhole(mOverview->lblArchiveDir, gstrArchiveDir);
    mOverview->txtProjDesc->SetText(gstrProjDesc);
}

void frmMain::ShowSizes() {
    std::uint64_t resultBytes = 0;
    // If the result file's size cannot be read, for instance before the first build,
    // glngHALVETSize keeps the value that came with the project.
    CarryOn([&] {
        resultBytes = FileSize(ResultFileIn(gstrProjDir));
        glngHALVETSize = Kilobytes(resultBytes);
    });
    SetCaptions(mResults->lblResTextSize, mOverview->lblTextSize, Concat(TextSize, glngArchiveSize, " KB"));
    SetCaptions(mResults->lblResHALVETSize, mOverview->lblHALVETSize,
                Concat(ResultSize, glngHALVETSize, " KB"));
    // Guards the division. With no archive size, the ratio caption stays as it was.
    if (glngArchiveSize != 0) {
        // Worked out from bytes, so parts of a kilobyte count: a result of 5120 bytes is 5 KB, and
        // against an archive of 20 KB that gives 25%.
        const double percent =
            static_cast<double>(resultBytes) / 1024 / static_cast<double>(glngArchiveSize) * 100;
        SetCaption(mResults->lblResComp, Concat(Ratio, Round<std::int64_t>(percent), '%'));
    }
}

// Adopt calls this for every project, with the new state already in place, so it may clear only
// what is on show. Emptying the boxes leaves the project's word arrays alone, and PropogateForms
// fills the boxes from them again.
void frmMain::ShowNoProject() {
    setWindowTitle("Brightfold Technologies - HalvetSuite™");
    ShowDetails("Created: ", "Last Modified: ");
    ClearTree(*mResults->tvwResults);
    for (WordListBox* list : {mOptions->Stop.List, mOptions->lstAvailWords, mOptions->Go.List})
        list->SetItems({});
    // The captions appear without a figure, not with a zero, until a project supplies one.
    SetCaptions(mResults->lblNoConcepts, mOverview->lblNoConcepts, ConceptCount);
    SetCaptions(mResults->lblNoNbr, mOverview->lblNoNbr, NeighborhoodCount);
    SetCaptions(mResults->lblResTextSize, mOverview->lblTextSize, TextSize);
    SetCaptions(mResults->lblResHALVETSize, mOverview->lblHALVETSize, ResultSize);
    SetCaption(mResults->lblResComp, Ratio);
}

void frmMain::ExportTable() {
    if (mResults->tvwResults->NodeCount() == 0) {
        RefuseExport("There is no data to export.");
        return;
    }
    // The dialog starts at the file of the last export, or in the project's folder when there has
    // been none. mLastExport is not part of the project state, so it outlasts a change of project.
    const std::optional<std::string> path =
        mChooseFile(this, {.Title = "Export DUVRAN Data To...",
                           .Use = FileUse::SaveAfterAsking,
                           .Filters = {TextFiles, AllFiles},
                           .Start = mLastExport.empty() ? gstrProjDir : mLastExport,
                           .Control = "CommonDialog1"});
    if (!path)
        return;
    // Noted before the writing starts, so after a failed export the next dialog still opens at the
    // same place.
    mLastExport = *path;
    Attempt("The table could not be exported.", [&] {
        staMain->ShowText("Exporting to DUVRAN File");
        // Exports the project's table itself; the nodes of the tree served only to tell whether
        // there is anything to write.
        ExportPairs(*gvlrHash, *path,
                    [this](size_t value, size_t max) { staMain->ShowProgress(value, max); });
        // Reached only on success. When the export throws, Attempt resets the status bar instead.
        staMain->ShowIdle();
    });
}

} // namespace concepttree
