/*
 * Drives the main window by typing commands and reads back its status panel, messages, diagram and
 * settings. Each fixture test writes its files into the recording host's folder and then calls
 * Start, because the window loads the default table and saved columns as it starts. Commands go in
 * one at a time, and each leaves the table, columns and mart that the next one builds on. The
 * closing test builds a new host and window for every step instead, so that each close meets the
 * same state.
 */
#include <gmock/gmock.h>

#include "platform/base/Text.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Settings.h"
#include "platform/qt/Twips.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/Widgets.h"
#include "warehouse/window/frmDUVRANWH.h"

namespace warehouse {
namespace {

using namespace platform;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

// The header takes 25 bytes with its CRLF and each record 5, which gives the file size of 40 seen
// in the panel.
const std::string Table = Lines({"Center\tNeighborhood\t<b>", "a\tx", "b\tx", "a\ty"});

struct WindowTest : testing::Test {
    // Under any other name the default table is missing at the start, and the panel stays pending
    // until a Load.
    void Start(const char* tableName = "Data/Datawh.txt") {
        host.Folder.Write(tableName, Table);
        window.Start();
        Activate(window);
    }

    void EnterAll(std::string_view lines) {
        for (const std::string_view line : Split(lines, "|"))
            Enter(window, std::string(line));
    }

    // Row 0 holds the data folder, 1 the loaded table, 2 the state of the columns, 3 the mart, and
    // 4 and 5 the two exports.
    std::string Value(int row) const { return TextOf(window, IndexedName("txtProperty", row)); }

    std::vector<std::string> Stages() const { return {Value(1), Value(2), Value(3), Value(4), Value(5)}; }

    // The three names, then which parts of the drawing are there.
    std::string Diagram() const {
        const QImage image = Find(window, "picConjecture")->grab().toImage();
        // Each part of the drawing is judged by one pixel, dark when its brightest channel is
        // below 128, so moving the drawing means moving these points.
        const auto inked = [&](int x, int y) {
            return image.pixelColor(ToPixels(x), ToPixels(y)).value() < 128;
        };
        std::string text;
        for (const int label : {1, 2, 3})
            Append(text, TextOf(window, IndexedName("lblConjecture", label)), '|');
        // None of the steps below expects a circle, so ink at its point fails the comparison.
        return Concat(text, inked(3000, 1950) ? "lines" : "", inked(660, 2347) ? " arc" : "",
                      inked(2167, 840) ? " circle" : "", Find(window, "lblR")->isVisible() ? " r" : "");
    }

    // The window is built on the host and must be destroyed before it, which this order of members
    // ensures.
    RecordingHost host;
    frmDUVRANWH window{host};
};

TEST_F(WindowTest, TheStatusPanelFollowsEachStage) {
    Start();
    EXPECT_EQ(window.windowTitle(), "DUVRAN Warehouse  v. 2.6.1");
    EXPECT_EQ(Value(0), host.Folder.Path("Data"));
    EXPECT_EQ(TextOf(window, "txtColumns"), "0\tCenter\r\n1\tNeighborhood\r\n2\t<b>");
    EXPECT_THAT(Stages(),
                ElementsAre("Loaded 3  (File size: 40)", "Unfounded", "Pending", "Pending ", "Pending "));
    EXPECT_THAT(ItemsOf(window, "cboCommands"), IsEmpty());

    // The text typed over row 1 must be gone when the stages are compared below.
    Type(window, "txtProperty(1)", "scribble");
    EnterAll("A = 0|B = 1|Pull|Export");
    // The mart counts its header line: 21 bytes and three lines of 5 make 4 records and 36 bytes.
    // Of its groups, x holds a and b, and y just a, so there is one pair.
    EXPECT_THAT(Stages(),
                ElementsAre("Loaded 3  (File size: 40)", "Valid", "Pulled/Sorted 4 records   (File size: 36)",
                            "Exported 1 records   (File size: 6)", "Exported 2 records   (File size: 12)"));
    EXPECT_EQ(TextOf(window, "cboMsgs"), "1 pairs Exported");
    EXPECT_EQ(host.Folder.Read("Data/Paired.txt"), "a**b\r\n");
    EXPECT_THAT(ItemsOf(window, "cboMsgs"), testing::Contains("Combining atom 0..."));
}

TEST_F(WindowTest, TheWarehouseRowSizesTheFileThatWasLoadedAndWhatCannotBeToldStays) {
    Start("Data/Other.txt");
    EXPECT_THAT(Stages(), ElementsAre("Pending", "Unfounded", "Pending", "Pending ", "Pending "));
    EXPECT_EQ(TextOf(window, "txtColumns"), "");
    EnterAll("Load Other.txt");
    EXPECT_EQ(Value(1), "Loaded 3  (File size: 40)");

    host.Folder.Remove("Data/Other.txt");
    EnterAll("A 0|B 0");
    // The columns have changed but the file can no longer be sized, so row 1 keeps its text while
    // row 2 moves on.
    EXPECT_EQ(Value(1), "Loaded 3  (File size: 40)");
    EXPECT_EQ(Value(2), "Valid");

    host.Folder.Write("Data/Datawh.txt", "");
    EnterAll("Load");
    EXPECT_EQ(Value(1), "Pending");
    // A load without records sets the row back to pending, but the list of columns still shows the
    // last table.
    EXPECT_THAT(TextOf(window, "txtColumns"), testing::StartsWith("0\tCenter"));
}

TEST_F(WindowTest, TheDiagramAndThePhraseFollowTheColumns) {
    // The steps build on each other. After Clear the lines stay while the arc and the r go. In the
    // last step A still holds column 2, which the narrow table lacks, and keeps its old name
    // beside the new one for B.
    const std::array<const char*, 3> steps[] = {
        {"", " A | A | B |", ""},
        {"B 1|B 1", " A | A |Neighborhood|", "Neighborhood is B"},
        {"A 0", "Center|Center|Neighborhood|lines arc r", "Center is A\r\nNeighborhood is B"},
        {"Clear", " A | A | B |lines", ""},
        {"A 2", "<b>|<b>| B |lines", "<b> is A\r\n"},
        {"Load Narrow|B 0", "<b>|<b>|Only|lines arc r", "<b> is A\r\nOnly is B"},
    };
    host.Folder.Write("Data/Narrow", Lines({"Only", "1"}));
    Start();
    for (const auto& [lines, diagram, phrase] : steps) {
        EnterAll(lines);
        EXPECT_EQ(Diagram(), diagram) << lines;
        EXPECT_EQ(TextOf(window, "txtMembers"), phrase) << lines;
    }
}

TEST_F(WindowTest, SetupLoadsFromTheChosenFolder) {
    host.Folder.Write("Other/Datawh.txt", Lines({"P\tQ", "1\t2"}));
    host.Folder.Write("Other/Conjecture.txt", "1\t0\r\n");
    Start();
    // The handler is set first, because the dialog is answered while Setup is still running.
    OnNextDialog([&](QWidget& dialog) {
        Type(dialog, "txtDataFolder", host.Folder.Path("Other"));
        Click(dialog, "cmdOK");
    });
    EnterAll("Setup");
    EXPECT_EQ(Value(0), host.Folder.Path("Other"));
    // The saved pair 1 and 0 from the new folder makes Q the A column and P the B column, so both
    // of its files were read.
    EXPECT_EQ(Diagram(), "Q|Q|P|lines arc r");
}

TEST_F(WindowTest, CommentEntryDropsLinesAndTheButtonNeedsOne) {
    Start();
    EnterAll("Mc");
    EXPECT_FALSE(Find(window, "cmdDoCommand")->isEnabled());
    EnterAll("A 0|Ec");
    EXPECT_TRUE(Find(window, "picColumns")->isVisible());
    Type(window, "cboCommands", "B 1");
    Click(window, "cmdDoCommand");
    // A is still -1: the line A 0, entered between Mc and Ec, was dropped and not kept for later.
    EXPECT_EQ(host.Folder.Read("Data/Conjecture.txt"), "-1\t1\r\n");
}

TEST_F(WindowTest, ExitClosesAfterItsQuestionAlone) {
    Start();
    // The answer is queued first, as the question comes up while the command runs.
    host.Answers = {Answer::Ok};
    EnterAll("Exit");
    EXPECT_THAT(host.TakeBoxes(), ElementsAre("Terminate after persistence?"));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Settings("DUVRANWhse", "MetricsfrmDUVRANWH").Read("HorzSplit"), "5000");
}

TEST(WindowCloseTest, ACloseAtAnyStepEndsThePullOrTheExportThere) {
    for (const auto& [line, file] : {std::pair("Pull", "Data/Mart.txt"), {"Export", "Data/Paired.txt"}}) {
        // Each round closes the window one message pump later. The loop ends when the command
        // finishes before the close comes due, so every pump of it has been tried.
        for (long step = 1;; ++step) {
            SCOPED_TRACE(Concat(line, " closed at step ", step));
            RecordingHost host;
            host.Folder.Write("Data/Datawh.txt", Table);
            host.Folder.Write("Data/Conjecture.txt", "0\t1\r\n");
            frmDUVRANWH window(host);
            window.Start();
            window.ProcessCommand("Pull");
            // Written after the first Pull, which saves the mart file itself and gives Export
            // something to work on.
            host.Folder.Write(file, "old");

            const long closesAt = host.Pumps + step;
            host.AtPump(step, [&] { window.close(); });
            window.ProcessCommand(line);
            if (window.isVisible()) {
                // The first step must have closed the window, or the loop would have tested
                // nothing.
                EXPECT_GT(step, 1);
                break;
            }
            // No messages run after the close, so the command stopped at that very pump, before
            // replacing the file.
            EXPECT_EQ(host.Pumps, closesAt);
            EXPECT_EQ(host.Folder.Read(file), "old");
            EXPECT_THAT(host.Boxes, IsEmpty());
        }
    }
}

} // namespace
} // namespace warehouse
