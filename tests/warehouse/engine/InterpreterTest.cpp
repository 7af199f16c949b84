/*
 * Checks how typed lines are read: which forms set a column, load a table or count as failures,
 * and what the user is then told. Lines go in through Enter, which returns the responses they
 * caused, or straight to Interpret, whose result tells whether the line itself failed. Message
 * boxes collect in the host apart from the responses, so tests look at both.
 */
#include "tests/warehouse/engine/Rig.h"

namespace warehouse {
namespace {

using namespace platform;
using namespace support;
using namespace testing;

struct InterpreterTest : Test, Rig {
    InterpreterTest() { Write("Datawh.txt", Lines({"a\tb\tc\td\te\tf\tg", "0\t1\t2\t3\t4\t5\t6"})); }
};

TEST_F(InterpreterTest, EveryFormOfALineSetsItsColumn) {
    // The numbers are the expected columns A and B, with -1 for unset. Halves go to the even
    // neighbour: 4.5 gives 4 and 5.5 gives 6.
    const std::tuple<const char*, int, int> cases[] = {
        {"a = 4", 4, -1}, {"A= 4", 4, -1}, {"A 4.5", 4, -1}, {"A 5.5", 6, -1},       {"Set A = 4", 4, -1},
        {"b = 2", -1, 2}, {"B= 2", -1, 2}, {"B 2", -1, 2},   {"set set b 3", -1, 3}, {"A 1|A -1", -1, -1},
    };
    // Columns are refused until a table is loaded.
    Enter("Lw");
    for (const auto& [line, a, b] : cases) {
        // Clr resets both columns, so a case cannot pass on what the one before it set.
        Enter(Concat("Clr|", line));
        EXPECT_EQ(whse.ConjectureColumnA(), a) << line;
        EXPECT_EQ(whse.ConjectureColumnB(), b) << line;
    }
    EXPECT_THAT(host.Boxes, IsEmpty());
}

TEST_F(InterpreterTest, OnlyARunTimeErrorInTheLineItselfIsAFailure) {
    // The second field is the result of Interpret. "A = x" still gives true, although its box
    // reports an error, because that error belongs to the rewritten line "A= X".
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"", true, ""},
        {"Set", true, ""},
        {"7, 8", true, ""},
        {"7", true, "Invalid command"},
        {"A=4", true, "Invalid command"},
        {"Save", true, "Invalid command"},
        {"Ea", true, "Extraction not implemented"},
        {"A", false, "Unable to process command: A -Type mismatch"},
        {"A  4", false, "Unable to process command: A  4 -Type mismatch"},
        {"b 70000", false, "Unable to process command: b 70000 -Overflow"},
        {"A = x", true, "Unable to process command: A= X -Type mismatch"},
    };
    for (const auto& [line, result, box] : cases) {
        EXPECT_EQ(engine.Interpret(line), result) << line;
        // Taking the boxes also empties the list, so each line is compared with its own messages.
        EXPECT_EQ(Join(host.TakeBoxes(), "|"), box) << line;
    }
    EXPECT_THAT(said, IsEmpty());
}

TEST_F(InterpreterTest, LoadFindsItsFileInEveryForm) {
    // Two records here against one in the default table show which file was read. A second blank
    // after Load hides the name, and the default is loaded.
    Write("other.TXT", Lines({"x", "1", "2"}));
    const std::pair<const char*, int> cases[] = {{"Load Other.txt", 2},      {"Load Whse", 1},
                                                 {"load whse OTHER.txt", 2}, {"Load  Other.txt", 1},
                                                 {"Lw Wrhs other.txt", 2},   {"Load", 1}};
    for (const auto& [line, count] : cases) {
        EXPECT_THAT(Enter(line), ElementsAre(Concat("Whse array loaded with ", count, " records"),
                                             Concat("Whse data contains ", count, " lines")))
            << line;
    }
}

// Proper case would make the dotted capital I after a letter an i, and so the file another one.
TEST_F(InterpreterTest, LoadReadsTheFileOfTheNameTyped) {
    Write("kilim.txt", Lines({"x", "1"}));
    // Three records against one in the similarly named file tell whether the typed letter
    // survived.
    Write("k\xC4\xB0lim.txt", Lines({"x", "1", "2", "3"}));
    for (const char* line : {"Load k\xC4\xB0lim.txt", "Load Whse k\xC4\xB0lim.txt"})
        EXPECT_THAT(Enter(line), Contains("Whse data contains 3 lines")) << line;
}

TEST_F(InterpreterTest, InitializeReadsTheConjectureEvenWithoutATable) {
    host.Folder.Remove("Data/Datawh.txt");
    Write("Conjecture.txt", "0\t1\r\n");
    // Init has to return to the host's data folder, as the paths in the messages show.
    whse.SetDataPath("elsewhere");
    EXPECT_TRUE(engine.Interpret("Init"));

    const std::string missing = "File not available: " + Path("Datawh.txt");
    const std::string refused = "Conjecture column cannot be set until the Whse is loaded";
    EXPECT_THAT(host.TakeBoxes(), ElementsAre(missing, "Unable to load Whse data file "));
    // The refusal comes twice, once for each column that the conjecture names.
    EXPECT_THAT(said, ElementsAre(missing, "Unable to load Whse data file ", refused, refused,
                                  "Conjecture data read"));
    // Columns that were refused must not be written back over the stored conjecture.
    EXPECT_EQ(Read("Conjecture.txt"), "0\t1\r\n");
}

TEST_F(InterpreterTest, SetupLoadsFromTheChosenFolderUnlessCancelled) {
    host.Folder.Write("Other/Datawh.txt", Lines({"x\ty", "1\t2"}));
    host.Folder.Write("Other/Conjecture.txt", "1\t0\r\n");
    // The first dialog is cancelled and the second chooses the other folder.
    host.DialogChoices = {std::nullopt, host.Folder.Path("Other")};
    EXPECT_THAT(Enter("Set Setup"), IsEmpty());
    Enter("Setup");
    // The second dialog still offers the original folder, so cancelling the first changed nothing.
    EXPECT_EQ(host.DialogsShown.back().back(), host.Folder.Path("Data"));
    EXPECT_EQ(whse.DataPath(), host.Folder.Path("Other"));
    EXPECT_EQ(whse.ConjectureColumnA(), 1);
}

TEST_F(InterpreterTest, HelpShellAndStopAnswerWithoutAResponse) {
    EXPECT_THAT(Enter("Help me|Exec notes.TXT now|S"), IsEmpty());
    ASSERT_EQ(host.Boxes.size(), 1U);
    EXPECT_EQ(host.Boxes[0].Title, "DUVRAN Whse Command Grammar Help");
    EXPECT_THAT(host.Boxes[0].Text, EndsWith("exports pair data to file\r\n\r\n"));
    // The file name is put into proper case and the word after it is dropped.
    EXPECT_THAT(host.Opened, ElementsAre(ElementsAre("Notes.txt")));
    // A lone S acts as Stop and asks both the sort and the export to cancel.
    EXPECT_TRUE(whse.Mart().CancelSort() && whse.Pairs().CancelExport());
}

} // namespace
} // namespace warehouse
