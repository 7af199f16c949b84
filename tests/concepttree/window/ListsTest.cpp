/*
 * Tests how words move between the available words, the stop words and the go words, and how these
 * lists are imported, exported and sorted. A list shows its words in sorted order, while the field
 * behind it keeps the order in which they were imported, and an export follows the field. Dialog
 * answers are queued before a button is pressed, and some tests check that no dialog was asked for
 * at all.
 */
#include "tests/concepttree/window/Builder.h"

namespace concepttree {
namespace {

using namespace platform;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

using ListsTest = BuilderTest;

TEST_F(ListsTest, SingleWordsMoveToTheirSortedPlaceAndBack) {
    Create("One");
    // The available words start as again, cats, dogs, home, past, ran, running, the, then, were,
    // so row 7 is \"the\" and row 0 is \"again\".
    for (const int row : {7, 0}) {
        Select("lstAvailWords", row);
        Press("cmdAddSW");
    }
    // Nothing has been selected since the last move, so this press must not take another word
    // along.
    Press("cmdAddSW");
    Select("lstAvailWords", 0);
    Press("cmdAddGWord");
    EXPECT_THAT(Main.gvarStopwords, ElementsAre("again", "the"));
    EXPECT_THAT(Main.gvarGowords, ElementsAre("cats"));

    Select("lstSWords", 1);
    Press("cmdRemSW");
    Select("lstGWords", 0);
    Press("cmdRemGWord");
    EXPECT_EQ(Items("lstAvailWords"), "cats dogs home past ran running the then were");
    EXPECT_THAT(Main.gvarStopwords, ElementsAre("again"));
    EXPECT_THAT(Main.gvarGowords, IsEmpty());
    EXPECT_EQ(Text("lblSWTotal") + Text("lblAWTotal") + Text("lblGWTotal"), "Total: 1Total: 9Total: 0");
}

TEST_F(ListsTest, MovingAllReplacesTheSideListWithEachWordOnce) {
    Folder.Write("texts/story.txt", "b a c a b c");
    Create("One");
    // \"B\" differs from the available \"b\" only in case, and \"dropped\" does not occur in the
    // text. Once B has been sent back, moving all gives a, b and c: B and b count as one word, and
    // \"dropped\" goes with the old list.
    Folder.Write("go.txt", "B,dropped");
    Do("cmdImportGW", "go.txt");
    Select("lstGWords", 0);
    Press("cmdRemGWord");
    Press("cmdAddAllGW");
    EXPECT_THAT(Main.gvarGowords, ElementsAre("a", "b", "c"));
    EXPECT_EQ(Text("lblAWTotal") + Text("lblGWTotal"), "Total: 0Total: 3");
    // No words are available any more, so replacing the side list with them empties it.
    Press("cmdAddAllGW");
    EXPECT_THAT(Main.gvarGowords, IsEmpty());
}

TEST_F(ListsTest, AnImportIsShownSortedAndExportedInItsOwnOrder) {
    Create("One");
    Folder.Write("in.txt", "pear;Fig\napple,pear");
    // A file of nothing but separators holds no words, and importing it must leave the earlier
    // list in place.
    Folder.Write("none.txt", " ,;\r\n");
    Do("cmdImportSW", "in.txt");
    Do("cmdImportSW", "none.txt");
    EXPECT_EQ(Items("lstSWords"), "apple Fig pear pear");
    Do("cmdExportSW", "out");
    EXPECT_EQ(Folder.Read("out"), Lines({"pear", "Fig", "apple", "pear"}));
    EXPECT_EQ(Requests.back().Start, Folder.Path("Projects/One/"));

    Press("cmdClearSW");
    EXPECT_THAT(Main.gvarStopwords, IsEmpty());
    Do("cmdExportAvail", "out");
    EXPECT_EQ(Folder.Read("out"),
              Lines({"again", "cats", "dogs", "home", "past", "ran", "running", "the", "then", "were"}));
}

TEST_F(ListsTest, WordsSortWithoutRegardToCaseBeyondAToZ) {
    Create("One");
    // Two of these words are the same but for the case of their accented letters. They compare as
    // equal and keep the order of the import, and they come after zoo.
    Folder.Write("in.txt", "\xC3\xA9t\xC3\xA9,zoo,\xC3\x89T\xC3\x89,\xC3\xA4,Apple");
    Do("cmdImportSW", "in.txt");
    EXPECT_EQ(Items("lstSWords"), "Apple zoo \xC3\xA4 \xC3\xA9t\xC3\xA9 \xC3\x89T\xC3\x89");
}

TEST_F(ListsTest, AnEmptyListIsNotExported) {
    for (const char* button : {"cmdExportSW", "cmdExportGW", "cmdExportAvail"})
        Press(button);
    EXPECT_THAT(Desktop.TakeBoxes(),
                ElementsAre("There are no stopwords to export", "There are no gowords to export",
                            "There are no Available Words to export"));
    // The refusal comes before the file dialog, so no request is recorded.
    EXPECT_THAT(Requests, IsEmpty());
}

TEST_F(ListsTest, EveryChangeMarksAProjectModifiedIfThereIsOne) {
    const auto changes = {"cmdAddSW",    "cmdRemSW",    "cmdAddGWord",    "cmdRemGWord",
                          "cmdAddAllSW", "cmdAddAllGW", "cmdClearSW",     "cmdClearGW",
                          "cmdImportSW", "cmdImportGW", "optListType(2)", "optListType(0)"};
    for (const char* change : changes) {
        // Assigned rather than appended, because most of these buttons open no dialog and would
        // leave their answer behind.
        Choices = {"texts/story.txt"};
        Press(change);
        EXPECT_TRUE(Main.gblnSaved) << change;
    }
    // A leftover answer would otherwise be taken as the file name for the save that follows.
    Choices.clear();
    CreateAndSave("One");
    for (const char* change : changes) {
        // Saving first resets the flag, so each change has to mark the project by itself.
        Do("mnuSave");
        ASSERT_TRUE(Main.gblnSaved);
        Choices = {"texts/story.txt"};
        Press(change);
        EXPECT_FALSE(Main.gblnSaved) << change;
    }
}

} // namespace
} // namespace concepttree
