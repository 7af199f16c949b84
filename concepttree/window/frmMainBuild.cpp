// The build, and the window's conduct while it runs.
#include "concepttree/engine/PorterStemmer.h"
#include "concepttree/window/Forms.h"
#include "concepttree/window/frmMain.h"
#include "platform/base/ScopedValue.h"
#include "platform/qt/Encoding.h"

namespace concepttree {

using namespace platform;

void frmMain::CreateHALVET() {
    // Work in progress lets messages run, so a second request can arrive before the first is done;
    // it is ignored.
    if (HasProject() && !mBusy)
        RunBusy([this] { Build(); });
}

// While the work lets messages run, nothing can change the project under it.
void frmMain::RunBusy(const Handler& work) {
    QWidget* const focused = focusWidget();
    {
        // The inner block ends the busy state before the second EnableCommands, which would
        // otherwise leave everything disabled.
        const ScopedValue busy(mBusy, true);
        EnableCommands();
        Attempt("The Halvet could not be created.", work);
    }
    EnableCommands();
    // Disabling a page takes the focus from its control and gives it to no other.
    if (focused && focused->isVisible() && !focusWidget())
        focused->setFocus();
    // Taken up only now, when the work no longer uses the project. The exchange clears the wish,
    // so if the user then decides to stay, the next build is not stopped by it.
    if (std::exchange(mExitWanted, false))
        SettleBeforeExit();
    // closeEvent lets this through without asking again, as mEnding is set.
    if (mEnding)
        close();
}

// The table on show is replaced only when the new one is whole.
void frmMain::Build() {
    if (mOptions->optDelimeter->checkedId() == OptionsTab::Other && mOptions->txtOther->text().isEmpty()) {
        mHost.ShowBox({.Text = "You must enter a value to split phrases on.",
                       .Symbol = Icon::Warning,
                       .Title = "HALVET Error"});
        return;
    }
    // Stemming comes before CurrentOptions, which copies the word arrays into the build's options.
    if (mOptions->optStemType->checkedId() == OptionsTab::Porter) {
        StemList(*mOptions->Go.List, gvarGowords);
        StemList(*mOptions->Stop.List, gvarStopwords);
    }
    const std::vector<FolderEntry> texts = ListTexts(gstrArchiveDir);
    if (texts.empty()) {
        mHost.ShowBox({.Text = "There are no text files to process.",
                       .Symbol = Icon::Critical,
                       .Title = "HALVET Error!"});
        return;
    }

    staMain->ShowText("Creating Halvet...");
    std::optional<BuildResult> result = BuildConceptTable(
        texts, CurrentOptions(), [this](size_t value, size_t max) { staMain->ShowProgress(value, max); },
        [this] {
            mHost.RunMessages();
            // False once an exit has been confirmed. A build that returns no result leaves the
            // table and sizes as they were.
            return !mExitWanted;
        });
    if (!result) {
        staMain->Rest();
        return;
    }

    // A new record replaces the shared one, so the tree is never left showing a table that is
    // being altered.
    gvlrHash = std::make_shared<VLRecord>(std::move(result->Table));
    glngArchiveSize = Kilobytes(result->TextBytes);
    // The result file is written before PropogateForms, because ShowSizes reads its size from
    // disk.
    if (!result->Problems.Try([&] { WriteBuildResult(*this); }))
        MarkModified();
    PropogateForms();
    if (result->Problems.Any())
        ShowFailure(mHost, "Some files could not be read or written.", result->Problems.Text());
}

void frmMain::StemList(WordListBox& list, Words& words) {
    // Starts from the box and not from the array, so an array in an imported file's order takes on
    // the box's order.
    words = list.Items();
    for (std::string& word : words)
        word = PorterStem(word);
    // Equal stems are not merged: "running" and "runs" both become "run" and are listed twice.
    if (words != list.Items()) {
        list.SetItems(words);
        MarkModified();
    }
}

BuildOptions frmMain::CurrentOptions() const {
    BuildOptions options{.Mode = ListType(),
                         .Stem = mOptions->optStemType->checkedId() == OptionsTab::Porter,
                         .KeepRepeats = mOptions->chkSavePhrases->isChecked()};
    // With no list in use, WordList stays empty whatever the two boxes hold.
    if (options.Mode != ListMode::None)
        options.WordList = options.Mode == ListMode::Stopwords ? gvarStopwords : gvarGowords;
    // A line break is given as CR LF. For Other, Build has already made sure that the text is not
    // empty.
    if (const int delimiter = mOptions->optDelimeter->checkedId(); delimiter != OptionsTab::NoDelimiter)
        options.Delimiter =
            delimiter == OptionsTab::NewLine ? std::string(CrLf) : ToBytes(mOptions->txtOther->text());
    return options;
}

} // namespace concepttree
