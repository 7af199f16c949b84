// The three word lists of the Project Options tab. A side list's array holds the words of its box: in the
// box's order after a move, in the file's after an import.
#include "concepttree/window/frmMain.h"

namespace concepttree {

using namespace platform;

void frmMain::ConnectLists() {
    ConnectSideList(
        mOptions->Stop, gvarStopwords,
        {"Stopword File To Import...", "Export Stopwords To...", "There are no stopwords to export"});
    ConnectSideList(mOptions->Go, gvarGowords,
                    {"Go Word File To Import...", "Export Gowords To...", "There are no gowords to export"});
    // ImportTitle is left null here, which is fine because ExportList does not read it.
    OnClick(mOptions->cmdExportAvail, [this] {
        ExportList(mOptions->lstAvailWords->Items(),
                   {.ExportTitle = "Export Available Words To...",
                    .NothingToExport = "There are no Available Words to export"});
    });
    // Choosing another button signals twice, once for the one released and once for the one
    // pressed; marking twice does no harm.
    connect(mOptions->optListType, &QButtonGroup::idToggled, this, [this] { MarkModified(); });
}

// The handlers keep a reference to the word array. It is a member of this window that Adopt
// assigns in place, so the reference stays good from one project to the next. The captions are
// captured by copy, since the caller's are temporaries.
void frmMain::ConnectSideList(const SideList& side, Words& words, const ListCaptions& captions) {
    WordListBox& list = *side.List;
    WordListBox& available = *mOptions->lstAvailWords;
    const auto moveSelected = [this, &list, &words](WordListBox& from, WordListBox& to) {
        if (std::optional<std::string> word = from.TakeSelected()) {
            to.Add(std::move(*word));
            // Copied from the box in either direction of the move, so the array matches it in
            // content and order.
            words = list.Items();
        }
        MarkModified();
    };
    OnClick(side.MoveOne, [moveSelected, &list, &available] { moveSelected(available, list); });
    OnClick(side.MoveBack, [moveSelected, &list, &available] { moveSelected(list, available); });
    OnClick(side.MoveAll, [this, &list, &available, &words] {
        // The available words must be copied across before their box is emptied on the next line.
        MoveAllItems(available, list);
        available.SetItems({});
        words = list.Items();
        MarkModified();
    });
    OnClick(side.Clear, [this, &list, &words] {
        list.SetItems({});
        words.clear();
        MarkModified();
    });
    OnClick(side.Import, [this, &list, &words, captions] { ImportList(list, words, captions.ImportTitle); });
    OnClick(side.Export, [this, &words, captions] { ExportList(words, captions); });
}

void frmMain::ImportList(WordListBox& list, Words& words, const char* title) {
    const std::optional<std::string> path =
        mChooseFile(this, {title, FileUse::Open, {TextFiles}, OrProgramFolder(gstrProjDir)});
    if (!path)
        return;
    Attempt("The word list could not be imported.", [&] {
        Words imported = ReadWordList(*path);
        // A file without words changes nothing, and the project is not marked as modified.
        if (imported.empty())
            return;
        // The box sorts its own copy, while the array moved in below keeps the order of the file.
        list.SetItems(imported);
        words = std::move(imported);
        MarkModified();
    });
}

void frmMain::ExportList(const Words& words, const ListCaptions& captions) {
    // Checked before the dialog opens, so the user is not asked for a file that would have nothing
    // in it.
    if (words.empty()) {
        RefuseExport(captions.NothingToExport);
        return;
    }
    // The dialog starts in the project's folder, or in the program's when no project is open. A
    // cancelled dialog ends the export without a message.
    if (const std::optional<std::string> path = mChooseFile(
            this, {captions.ExportTitle, FileUse::Save, {TextFiles}, OrProgramFolder(gstrProjDir)}))
        Attempt("The word list could not be exported.",
                [&] { WriteWordList(words, *path, LetterCase::Counts); });
}

ListMode frmMain::ListType() const {
    // OpenProject does the reverse, using the stored mode as the id of the button to check.
    return static_cast<ListMode>(mOptions->optListType->checkedId());
}

} // namespace concepttree
