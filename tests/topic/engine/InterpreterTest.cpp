/*
 * Feeds typed command lines to the engine and checks what comes back: the texts it says, the
 * message boxes it shows, the selected topic and the files under the data folder. A bar splits one
 * line into several commands, and these run in order, so a later command works on the topic that
 * an earlier one selected. Do gives the texts of a line, while Interpret gives only whether the
 * line succeeded. Many cases first call Open, which leaves topic A1 selected with the given
 * members.
 */
#include "platform/base/LetterCase.h"
#include "tests/support/CaseNames.h"
#include "tests/topic/engine/Core.h"

namespace topic::test {
namespace {

using InterpreterTest = CoreTest;

TEST_F(InterpreterTest, InitializeLoadsTheProgramsDataFolderAndEndsOnKeyColumnFour) {
    Write("Paired.txt", Lines({"a**b"}));
    Write("Conjecture.txt", "2\t5\r\n");
    // The import must still read from the folder of the program's own data, so a different path is
    // set here first.
    root.DataPath = "elsewhere";
    EXPECT_THAT(Do("init"),
                ElementsAre("Importing pair data from " + Path("Paired.txt") + "...",
                            "Import complete of 1 pairs from " + Path("Paired.txt"),
                            "Reading ReportKeyColumn from Conjecture data", "Report key Column set to 2"));
    // The 2 read from the Conjecture file is announced, yet the column in force once the line ends
    // is 4.
    EXPECT_EQ(engine.Data().ReportKeyColumn(), 4);
}

TEST_F(InterpreterTest, SegmentsReferenceAndMagnification) {
    const struct {
        const char* Line;
        // Start, end, reference and magnification after the line, in that order. Halves round to
        // the even number, so "2.5, 3.5" gives 2 and 4. A lone 45 sets the reference and leaves
        // both limits alone.
        const char* StartEndReferenceMagnification;
        // How often the line says that A1 is selected. "Select 20 50" says it twice, "Select 0 50"
        // once, and the three-number form "(20, 50, 5)" not at all.
        size_t Selections;
    } cases[] = {
        {"(20, 50)", "20 50 0 30", 1},     {"2.5, 3.5", "2 4 0 30", 1},
        {"(20, 50, 5)", "20 50 0 30", 0},  {"45", "10 40 45 30", 1},
        {"Select", "10 40 0 30", 1},       {"sel 20", "20 40 0 30", 1},
        {"Select TO 90", "40 90 0 30", 1}, {"Select 20 50", "20 50 0 30", 2},
        {"Select 0 50", "0 50 0 30", 1},   {"Select 20 To 50", "20 50 0 30", 2},
        {"Sel 20 50 60", "20 50 0 30", 2}, {"Select 20 50 x y", "20 50 0 30", 1},
        {"ss -5", "-5 40 0 30", 1},        {"End 400", "10 400 0 30", 1},
        {"magnify 7", "10 40 0 7", 1},     {"a1", "10 40 0 30", 1},
        {"Save", "10 40 0 30", 0},         {"Plot|Nothing|Read|Sort|,", "10 40 0 30", 0},
    };
    for (const auto& [line, expected, selections] : cases) {
        // Opening afresh and setting 10 and 40 gives each case the same start, so a part that the
        // line does not touch still reads 10, 40, 0 or 30.
        Open({"a\t1"});
        Do("10, 40");
        EXPECT_EQ(Do(line), Texts(selections, "Topic selected: A1")) << line;
        const iTopicMetaData& meta = Selected()->Meta;
        EXPECT_EQ(Concat(meta.SelectStart, ' ', meta.SelectEnd, ' ', meta.Reference, ' ', meta.Magnification),
                  expected)
            << line;
    }
    EXPECT_THAT(host.TakeBoxes(), IsEmpty());
}

TEST_F(InterpreterTest, AFailureShowsItsBoxAndEndsOnlyItsOwnLine) {
    const auto expectFailure = [this](const char* line, bool result) {
        // The box is expected whatever the result, because a line can show a failure and still
        // count as run, as "Key On 1x" does below.
        EXPECT_EQ(engine.Interpret(line), result) << line;
        EXPECT_THAT(host.TakeBoxes(), ElementsAre(StartsWith("Unable to process command: "))) << line;
    };
    // No topic is open yet, and each of these needs one. None of them may create a topic on its
    // way to failing.
    for (const char* line : {"45", "Start 10", "1, 2", "Rnd", "Gen", "Browse", "Residue", "Sort 1"})
        expectFailure(line, false);
    EXPECT_THAT(TopicPaths(), IsEmpty());

    Open({"a\t1"});
    for (const char* line : {"Mag", "Mag 40000", "Key 1x", "C3d 5abc", "7, x"})
        expectFailure(line, false);
    // "7, x" fails on its second number, when the first is already stored as the start. A failing
    // line does not undo what it has done.
    EXPECT_EQ(Selected()->Meta.SelectStart, 7);
    expectFailure("Key On 1x", true);
}

TEST_F(InterpreterTest, SelectNeverRunsItsWordAsACommand) {
    Open({"a\t1"});
    // Clear is a command when typed alone, but after Select it is just a name to look for. With no
    // topic of that name the line ends in the box and says nothing.
    for (const char* line : {"Select R", "Select Clear", "Select 0", "Nonsense"}) {
        EXPECT_THAT(Do(line), IsEmpty());
        EXPECT_THAT(host.TakeBoxes(), ElementsAre("Invalid command")) << line;
    }
    EXPECT_EQ(Read("A1/Members.txt"), "a\t1\r\n");
}

TEST_F(InterpreterTest, ANameShadowsACommandAndMagKeepsItsOwnTopic) {
    Open({"a\t1"});
    // Makes two topics named R. The first Residue runs with B8 selected and makes \A1\B8\R; the
    // second runs with A1 selected and makes \A1\R, which takes the magnification.
    Do("(0, 9)->B8|Residue|A1|Residue|Mag 5");
    EXPECT_EQ(Selected()->Path(), "\\A1\\R");
    EXPECT_EQ(Selected()->Meta.Magnification, 5);

    // A bare r now means a topic, and the search meets the one below B8 before the one directly
    // below A1.
    EXPECT_THAT(Do("r"), ElementsAre("Topic selected: R"));
    EXPECT_EQ(Selected()->Path(), "\\A1\\B8\\R");
    EXPECT_EQ(Read("A1/B8/R/Members.txt"), "a\t1\r\n");
}

// Proper case raises the first letter of a word and lowers the others; a name typed exactly selects a topic
// of that name in any case and no other, whatever the letters. Topics that are the same name without regard
// to case count as one, the first made.
TEST_F(InterpreterTest, ATypedNameSelectsThatNameWhateverItsLetters) {
    const std::vector<std::vector<std::string>> groups = support::CaseNameGroups("", 300);
    for (size_t group = 0; group < groups.size(); ++group) {
        // Each group has a top folder of its own, so names of different groups cannot be found in
        // place of one another.
        const std::string top = Concat("T", group);
        for (const std::string& name : groups[group])
            host.Folder.MakeFolder(Concat("Data/", top, "/", name));
        Do("Load " + top);
        for (const std::string& name : groups[group]) {
            for (const std::string& line : {name, "Select " + name}) {
                // Without this, a line that selects nothing would pass on the selection left by
                // the line before.
                engine.Context().SetSelection(nullptr);
                const Texts said = Do(line);
                // Must stop the test on failure, since the next check reads through the selected
                // topic, which may be null.
                ASSERT_EQ(said.size(), 1U) << line << " " << platform::Join(host.TakeBoxes(), "|");
                ASSERT_TRUE(platform::EqualsNoCase(Selected()->Name, name)) << line << " " << said[0];
            }
        }
    }
}

// The dotless small i would become I at the start of a word, and the dotted capital I would become i
// after a letter: a topic or a file of another name.
TEST_F(InterpreterTest, ALoadOrANewTopicIsOfTheNameTyped) {
    Open({"a\t100", "b\t200"});
    // The two ranges share out both members, 100 to the first topic and 200 to the second, which
    // is why the residue below has 0 members.
    Do("(0, 150)->kilim|A1|(150, 360)->\xC4\xB1l\xC4\xB1k|A1");
    EXPECT_THAT(Do("Residue k\xC4\xB0lim"),
                Contains("0 residual members of topic A1 extracted to topic K\xC4\xB0lim"));
    EXPECT_EQ(Selected()->Path(), "\\A1\\K\xC4\xB0lim");
    EXPECT_EQ(Read("A1/kilim/Members.txt"), "a\t100\r\n");
    // This file's name differs from the one typed only in its first letter, so a save that changed
    // that letter would overwrite it.
    Write("il\xC4\xB1k.bmp", "kept");
    Do("kilim|Save Bmp \xC4\xB1l\xC4\xB1k");
    EXPECT_TRUE(std::filesystem::exists(Path("\xC4\xB1l\xC4\xB1k.bmp")));
    EXPECT_EQ(Read("il\xC4\xB1k.bmp"), "kept");

    // Both folders exist with different members, so the members read show which of the two was
    // loaded.
    Write("Ilik/Members.txt", "c\t1\r\n");
    Write("\xC4\xB1lik/Members.txt", "d\t2\r\n");
    EXPECT_THAT(
        Do("Load \xC4\xB1lik|\xC4\xB1lik"),
        ElementsAre("Topic Graph Cleared", "Topic Graph \xC4\xB1lik loaded", "Topic selected: \xC4\xB1lik"));
    EXPECT_EQ(SelectedMembers(), "d\t2\r\n");
}

TEST_F(InterpreterTest, ColumnsChangeOnlyForZeroOrAPositiveNumber) {
    Open({"a\t1"});
    // The steps build on each other: -2 and abc leave the 3 set by the first step, 2.5 rounds to
    // the even 2, and 0 is accepted.
    const std::pair<const char*, int> steps[] = {{"On 3", 3}, {"-2", 3}, {"abc", 3}, {"2.5", 2}, {"0", 0}};
    for (const auto& [words, column] : steps) {
        EXPECT_THAT(Do(Concat("K ", words, "|Sort ", words)), ElementsAre("Topic selected: A1"));
        EXPECT_EQ(engine.Data().ReportKeyColumn(), column) << words;
        EXPECT_EQ(engine.Data().ReportSortColumn(), column) << words;
    }
}

TEST_F(InterpreterTest, BrowseAndShellStartProgramsAndHelpShowsTheGrammar) {
    // An empty pairs file lets Initialize run without the box for a missing one, so that the help
    // box is the only box counted below.
    Write("Paired.txt", "");
    Do("Initialize");
    Open({"a\t1"});
    Do("(0, 9)->B8|Br A1|run notes.TXT|h");
    // Browsing opens the members file of the selected B8 although the line names A1, and the name
    // given to run arrives in proper case.
    EXPECT_THAT(host.Opened, ElementsAre(Texts{host.Folder.Path("DUVRANEvents"), Path("A1/B8/Members.txt")},
                                         Texts{"Notes.txt"}));
    ASSERT_EQ(host.Boxes.size(), 1U);
    EXPECT_EQ(host.Boxes[0].Title, "DUVRAN Command Grammar Help");
    EXPECT_EQ(platform::Split(host.Boxes[0].Text, "\r\n").size(), 27U);
}

} // namespace
} // namespace topic::test
