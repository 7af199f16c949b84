// The File menu: the life of a project.
#include "concepttree/window/Forms.h"
#include "concepttree/window/frmMain.h"
#include "concepttree/window/frmNewProj.h"
#include "platform/base/Paths.h"
#include "platform/qt/Encoding.h"

namespace concepttree {

using namespace platform;

void frmMain::StartNewProject() {
    if (!gblnSaved) {
        const Answer answer = AskToSave();
        if (answer == Answer::Cancel)
            return;
        // The window is emptied at once, so that cancelling the dialog below does not leave the
        // discarded project on show.
        if (answer == Answer::No && DiscardIfNeverSaved(*this))
            Adopt({});
    }
    const std::optional<NewProject> project = mNewProjectDialog->ShowModal();
    activateWindow();
    if (!project)
        return;

    Adopt(project->State);
    // Adopt has just filled in the captions used for an opened project; a new one gets these
    // shorter ones, so this must come second.
    ShowDetails("Created: ", "Modified: ");
    // Copying and building share one busy run, so no command can slip in between them.
    RunBusy([&] {
        if (project->CopyFrom) {
            staMain->ShowText("Copying Text Files...");
            // Exit waits for the copies: the user may yet save the project, which would then lack texts.
            const Failures failures = CopyTexts(
                *project->CopyFrom, gstrArchiveDir, [this] { mHost.RunMessages(); }, Made);
            staMain->ShowIdle();
            if (failures.Any())
                ShowFailure(mHost, "Some texts could not be copied.", failures.Text());
        }
        // Runs even when some copies failed, on the texts that did arrive.
        Build();
    });
}

void frmMain::OpenProject() {
    // Only Cancel stops here. After No the current project stays in place until another has been
    // read.
    if (!gblnSaved && AskToSave() == Answer::Cancel)
        return;
    const std::optional<std::string> path = mChooseFile(
        this, {"Open Halvet Project", FileUse::Open, {ProjectFiles}, OrProgramFolder(gstrSaveDir)});
    if (!path)
        return;
    Attempt("The project could not be opened.", [&] {
        constexpr size_t Steps = 5;
        staMain->ShowText("Opening Project...");
        StoredProject project =
            ReadProject(*path, [this](size_t file) { staMain->ShowProgress(file, Steps); });
        // Checking a button can mark the current project as modified, so this precedes Adopt,
        // which then sets gblnSaved from the project just read. If reading fails, neither line is
        // reached and the open project stays.
        mOptions->optListType->button(static_cast<int>(project.ListType))->setChecked(true);
        staMain->ShowProgress(Steps, Steps);
        Adopt(std::move(project.State));
    });
}

// These three are false when the save failed; a cancelled dialog is no failure.
bool frmMain::Save() {
    // The two parts join without a separator because SaveProject leaves the one at the end of
    // gstrSaveDir.
    return gstrSaveDir.empty() ? SaveAs() : SaveProject(gstrSaveDir + gstrSaveFile, gstrSaveFile);
}

bool frmMain::SaveAs() {
    const std::optional<std::string> path = mChooseFile(
        this, {"Save Halvet Project As...", FileUse::Save, {ProjectFiles}, OrProgramFolder(gstrSaveDir)});
    return !path || SaveProject(*path, std::string(FileNameOf(*path)));
}

bool frmMain::SaveProject(const std::string& path, const std::string& fileName) {
    return Attempt("The project could not be saved.", [&] {
        // The changes are made to a copy, so if the write fails the window keeps its old save
        // path, date and modified mark.
        StoredProject saved{*this, ListType()};
        ProjectState& state = saved.State;
        // Cuts the name off the end: "/work/demo.prj" has 14 characters and "demo.prj" 8, which
        // leaves the 6 of "/work/".
        state.gstrSaveDir = path.substr(0, path.size() - fileName.size());
        state.gstrSaveFile = fileName;
        state.gstrProjMDate = Stamp::Now().Text();
        state.gstrProjDesc = ReplaceAll(gstrProjDesc, CrLf, "");
        state.gblnSaved = true;
        WriteProject(saved, path, Made);
        // WriteProject was given the window's own Made, so that one goes into the copy; otherwise
        // the assignment below would bring back the one copied earlier.
        state.Made = std::move(Made);
        ProjectState::operator=(std::move(state));
        SetCaption(mOverview->lblModified, "Last Modified: " + gstrProjMDate);
        EnableCommands();
    });
}

// Saves on Yes. A save that fails counts as Cancel.
Answer frmMain::AskToSave() {
    const Answer answer = mHost.ShowBox(
        {.Text = "Your project has been modified. Do you wish to save?", .Choices = Buttons::YesNoCancel});
    return answer == Answer::Yes && !Save() ? Answer::Cancel : answer;
}

void frmMain::ConfirmExit() {
    const Answer answer = mHost.ShowBox({.Text = "Are you sure you want to exit this program?",
                                         .Symbol = Icon::Question,
                                         .Choices = Buttons::YesNo,
                                         .Title = "Confirmation"});
    if (answer != Answer::Yes)
        return;
    // The project may not be saved or discarded while work is using it, so RunBusy settles the
    // exit afterwards.
    if (mBusy)
        mExitWanted = true;
    else
        SettleBeforeExit();
}

// After a save the program goes on.
void frmMain::SettleBeforeExit() {
    if (!gblnSaved) {
        if (AskToSave() != Answer::No)
            return;
        DiscardIfNeverSaved(*this);
    }
    // This only permits the closing. The caller carries it out: closeEvent accepts its event, and
    // RunBusy calls close().
    mEnding = true;
}

// Nothing of the project before stays, in the state or on show.
void frmMain::Adopt(ProjectState project) {
    // Replaces just the project part of the window; its controls and flags such as mBusy are
    // untouched.
    ProjectState::operator=(std::move(project));
    // Comes before the new project is shown, because ShowSizes leaves the ratio alone when the
    // archive size is 0 and an old figure would remain.
    ShowNoProject();
    if (HasProject()) {
        setWindowTitle("Brightfold Technologies - Halvet Suite™ - " + ToQString(gstrProjName));
        PropogateForms();
    }
    EnableCommands();
}

} // namespace concepttree
