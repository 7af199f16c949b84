/*
 * Drives the main window the way a user does: projects are created from texts in a temporary
 * folder, builds are started by command, and results are read back from the tree, labels, files
 * and message boxes. Answers to questions are queued before the action that asks them, and AtPump
 * plants a callback that acts while a build is running. Snapshots taken before and after show what
 * a refused, failed or ended build left alone.
 */
#include <QAction>
#include <QProgressBar>
#include <QTabWidget>

#include "tests/concepttree/window/Builder.h"
#include "tests/support/FileFaults.h"

namespace concepttree {
namespace {

using namespace platform;
using namespace support;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using BuildTest = BuilderTest;

TEST_F(BuildTest, ShowsTheTableWithItsCountsAndSizes) {
    // Spaces add no concepts but give the archive a size worth showing. Against it the 382 bytes
    // of the result come to 12%, though they round to 0 KB.
    Folder.Write("texts/blank.txt", std::string(3000, ' '));
    Create("One");
    EXPECT_EQ(Items("tvwResults"), "the cats were running past dogs then ran home again");
    EXPECT_EQ(Items("lstAvailWords"), "again cats dogs home past ran running the then were");
    const QAbstractItemModel* tree = Find<QTreeView>(Main, "tvwResults")->model();
    // Concepts stand in order of first appearance, which puts `dogs` in row 5; the word list
    // beside the tree is alphabetical. Its two rows are its two places in the text.
    const QModelIndex dogs = tree->index(5, 0);
    ASSERT_EQ(tree->rowCount(dogs), 2);
    EXPECT_EQ(tree->index(1, 0, dogs).data().toString(), "then,the,ran,home,story");
    EXPECT_EQ(tree->index(1, 0, dogs).parent(), dogs);

    ASSERT_EQ(Folder.Read("Projects/One/encoded_halvet.txt").size(), 382);
    const std::pair<const char*, const char*> labels[] = {
        {"lblNoConcepts(1)", "# of Concepts: 10"},
        {"lblNoNbr(2)", "# of Neighborhoods: 13"},
        {"lblAWTotal", "Total: 10"},
        {"lblTextSize", "Original Text Archive Size: 3 KB"},
        {"lblResHALVETSize", "Resulting Halvet File Size: 0 KB"},
        {"lblResComp", "Resulting/Original: 12%"},
        {"lblStatus", "Done (Idle)"},
    };
    for (const auto& [name, caption] : labels)
        EXPECT_EQ(Text(name), caption);
}

TEST_F(BuildTest, TheTreeHasNoSixteenBitCeiling) {
    // Above 32,767, the largest signed 16-bit number. Every number becomes a word of its own, with
    // the digits 0 to 9 spelled a to j, and `zz` follows each, which makes 33,001 concepts.
    constexpr int Concepts = 33'000;
    std::string text;
    for (int number = 0; number < Concepts; ++number) {
        for (const char digit : std::to_string(number))
            text += static_cast<char>(digit - '0' + 'a');
        text += " zz ";
    }
    Folder.Write("texts/story.txt", text);
    Create("One");
    EXPECT_EQ(Text("lblNoConcepts(2)"), "# of Concepts: 33001");
    auto* tree = Find<QTreeView>(Main, "tvwResults");
    const QModelIndex commonest = tree->model()->index(1, 0);
    // The last `zz` follows 32999, spelled `dcjjj`, and has nothing after it.
    EXPECT_EQ(tree->model()->index(Concepts - 1, 0, commonest).data().toString(), "zz,dcjjj,*,*,story");
    Press("cmdExpand");
    EXPECT_TRUE(tree->isExpanded(tree->model()->index(Concepts, 0)));
    // 99,001 is the sum of 33,001 concepts and 66,000 neighborhoods.
    EXPECT_EQ(Find<QProgressBar>(Main, "prgMain")->value(), 3 * Concepts + 1);
    Press("cmdCollapse");
    EXPECT_FALSE(tree->isExpanded(commonest));
}

TEST_F(BuildTest, UsesTheOptionsAndStemsTheListsAtEveryBuild) {
    Create("One");
    Folder.Write("stop.txt", "were,cats,agreed");
    Do("cmdImportSW", "stop.txt");
    for (const char* option : {"optListType(1)", "optStemType(1)", "optDelimeter(2)", "chkSavePhrases"})
        Press(option);
    Find<QLineEdit>(Main, "txtOther")->setText(".");
    Folder.Write("Projects/One/Text/more.txt", "a b c d e f. a b c d e f");
    Do("mnuSaveAs", "one.prj");

    Do("mnuCreateHALVET");
    // Without `cats` and `were` the story's first sentence has five words left and drops out; its
    // second has six and stays. This also shows that the stopwords were stemmed like the text, as
    // `cats` is `cat` by then.
    EXPECT_EQ(Items("tvwResults"), "a b c d e f then the dog ran home again");
    // The phrase stands twice in more.txt but is listed once, because chkSavePhrases was pressed.
    EXPECT_EQ(Main.gvlrHash->Text("a"), "*,*,b,c,more");
    EXPECT_THAT(Main.gvarStopwords, ElementsAre("agre", "cat", "were"));
    EXPECT_FALSE(Main.gblnSaved);
    Do("mnuCreateHALVET");
    // The stemmed list replaces the stored one, so a second build stems it again: `agreed` became
    // `agre` and now `agr`.
    EXPECT_EQ(Items("lstSWords"), "agr cat were");

    Do("mnuSave");
    Press("optDelimeter(1)");
    Folder.Write("Projects/One/Text/story.txt", "x y\n\nz");
    Do("mnuCreateHALVET");
    EXPECT_EQ(Items("tvwResults"), "a b c d e f");
    // The list has no further stems to lose, so this build leaves the saved project unchanged.
    EXPECT_TRUE(Main.gblnSaved);
}

TEST_F(BuildTest, WithoutADelimiterOrTextsNothingChanges) {
    Folder.Write("texts/blank.txt", std::string(3000, ' '));
    Create("One", "texts", false);
    const std::string before = Snapshot();
    Press("optDelimeter(2)");
    Do("mnuCreateHALVET");
    // Goes back to the first delimiter so that the build gets as far as looking for texts, and so
    // that the window matches the earlier snapshot.
    Press("optDelimeter(0)");
    Folder.Remove("texts/blank.txt");
    Folder.Remove("texts/story.txt");
    Do("mnuCreateHALVET");
    EXPECT_THAT(Desktop.TakeBoxes(), ElementsAre("You must enter a value to split phrases on.",
                                                 "There are no text files to process."));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(BuildTest, OneBoxNamesTheFilesThatFailed) {
    Folder.Write("texts/other.txt", Story);
    CreateAndSave("One");
    // Set after the project exists, since creating it reads the same files. Both failures must
    // share a single box.
    const FileFaults fault(FileOperation::OpenToRead, ".txt", EACCES);
    Do("mnuCreateHALVET");
    EXPECT_THAT(Desktop.TakeBoxes(), ElementsAre(AllOf(HasSubstr("other.txt: Permission denied"),
                                                       HasSubstr("story.txt: Permission denied"))));
}

TEST_F(BuildTest, ATableThatDidNotReachTheDiskIsAnUnsavedChange) {
    CreateAndSave("One");
    const std::string result = Folder.Read("Projects/One/encoded_halvet.txt");
    Folder.Write("Projects/One/Text/story.txt", "a b c d e f");
    // The failed write must leave the earlier file whole while the window already shows the new
    // table. That difference is what makes the project unsaved.
    const FileFaults fault(FileOperation::Write, "encoded_halvet.txt");
    Do("mnuCreateHALVET");
    EXPECT_THAT(Desktop.TakeBoxes(), ElementsAre(HasSubstr("encoded_halvet.txt: No space left")));
    EXPECT_EQ(Folder.Read("Projects/One/encoded_halvet.txt"), result);
    EXPECT_EQ(Items("tvwResults"), "a b c d e f");
    EXPECT_FALSE(Main.gblnSaved);
}

TEST_F(BuildTest, NothingCanChangeTheProjectWhileABuildRuns) {
    Folder.Write("texts/z.txt", "a b c d e f");
    CreateAndSave("One");
    Find<QTabWidget>(Main, "tabMain")->setCurrentIndex(1);
    Activate(Main);
    // A disabled widget loses the focus in Qt, so the list has to get it back after the build. It
    // can hold the focus only on the current tab of an active window.
    Find(Main, "lstAvailWords")->setFocus();
    const std::string before = Snapshot();
    std::string during;
    Desktop.AtPump(35, [&] {
        EXPECT_EQ(Find<QProgressBar>(Main, "prgMain")->value(), 1);
        for (const char* command : {"cmdAddAllSW", "optListType(2)", "mnuCreateHALVET"})
            Do(command);
        // Calls the build directly as well, past any disabled control, to show that a second one
        // does not start inside the first.
        Main.CreateHALVET();
        during = Snapshot();
    });
    Do("mnuCreateHALVET");
    // Fails too if the callback did not run, as the string would then be empty.
    EXPECT_THAT(during, testing::EndsWith("-----Creating Halvet..."));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(Find(Main, "lstAvailWords")->hasFocus());
}

TEST_F(BuildTest, ExitEndsABuildAndLeavesTheEarlierResult) {
    CreateAndSave("One");
    const std::string result = Folder.Read("Projects/One/encoded_halvet.txt");
    // With this text a finished build would write another result, so an unchanged file proves that
    // the build was ended.
    Folder.Write("Projects/One/Text/z.txt", "a b c d e f");
    // Leaves an unsaved change, so closing asks a second question, about saving.
    Press("cmdClearSW");
    const std::string before = Snapshot();
    // Cancel ends the build but keeps the window open, which the next round checks at its start;
    // No then closes it.
    for (const Answer toSave : {Answer::Cancel, Answer::No}) {
        EXPECT_TRUE(Main.isVisible());
        Desktop.Answers = {Answer::Yes, toSave};
        Desktop.AtPump(5, [&] { Main.close(); });
        Do("mnuCreateHALVET");
        EXPECT_EQ(Snapshot(), before);
    }
    EXPECT_FALSE(Main.isVisible());
    EXPECT_EQ(Folder.Read("Projects/One/encoded_halvet.txt"), result);
}

TEST_F(BuildTest, ExitDuringTheFirstBuildLeavesNothingBehind) {
    // Both are set before Create, because the first build runs inside it.
    Desktop.Answers = {Answer::Yes, Answer::No};
    Desktop.AtPump(5, [&] { Do("mnuExit"); });
    Create("One");
    EXPECT_FALSE(Main.isVisible());
    EXPECT_FALSE(Folder.Has("Projects/One"));
}

TEST_F(BuildTest, TheExportNeedsDataAndProposesItsLastFile) {
    Press("cmdExportDUVRAN");
    EXPECT_THAT(Desktop.TakeBoxes(), ElementsAre("There is no data to export."));
    Create("One");
    Do("cmdExportDUVRAN", "table");
    // The `*` places before the first word are left out, so `the` starts with its right-hand
    // neighbours, one to a line.
    EXPECT_THAT(Folder.Read("table"), StartsWith("Center\tNeighborhood\r\nthe\tcats\r\nthe\twere\r\n"));
    Folder.Remove("table");
    // No file name is given this time, so nothing is written, but the request still proposes the
    // last file although it is gone. The export without data made no request, hence two in all.
    Press("cmdExportDUVRAN");
    EXPECT_FALSE(Folder.Has("table"));
    ASSERT_EQ(Requests.size(), 2);
    EXPECT_EQ(Requests[0].Start, Folder.Path("Projects/One/"));
    EXPECT_EQ(Requests[1].Start, Folder.Path("table"));
    EXPECT_EQ(Requests[1].Use, FileUse::SaveAfterAsking);
    EXPECT_THAT(Desktop.Boxes, IsEmpty());
}

} // namespace
} // namespace concepttree
