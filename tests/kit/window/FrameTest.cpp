/*
 * Puts a real window on the screen and checks its layout, its stored metrics, the list of
 * responses, the command history, and which lines the frame handles itself and which it hands on.
 * The Window class takes the engine's place: its overrides note in Calls what they receive, and a
 * test types lines and compares. Tests write metrics before they build a window and close it
 * before they read them back. Stored lengths count fifteen units to a pixel.
 */
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <gmock/gmock.h>

#include "kit/window/PagedFrame.h"
#include "platform/base/Error.h"
#include "platform/base/Text.h"
#include "platform/qt/Controls.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/Widgets.h"

namespace kit {
namespace {

using namespace platform;
using namespace support;
using testing::ElementsAre;

// At fifteen units to a pixel the splits stand at 300, 200 and 200 pixels, for the upper vertical,
// lower vertical and horizontal one, and the bar is 795 / 15 = 53 pixels high.
constexpr FrameOptions Options{.Title = "Test",
                               .MetricsSection = "MetricsfrmTest",
                               .DefaultSplits = {4500, 3000, 3000},
                               .MemberCaption = "Members",
                               .OnButtonFocus = ButtonFocus::ReturnsToLine,
                               .Bar = {.Height = 795}};

// A window whose engine only notes what it is handed, and fails "Fail".
class Window : public PagedFrame {
public:
    explicit Window(Host& host) : PagedFrame(host, Options, {}, "&Plot") {
        SetPlotPage(Make<QWidget>(picLeft[Upper], "picPlot"));
        // Called here and not in the base's constructor, during which virtual calls would not yet
        // reach the overrides below.
        Start();
        Activate(*this);
    }

    using PagedFrame::picCommand;
    std::vector<std::string> Calls;

private:
    void Initialize() override { EXPECT_TRUE(windowHandle()->isExposed()) << "not yet on the screen"; }
    void Setup() override { Calls.emplace_back("<setup>"); }
    // Gives "Show x" an error to report, which the test of the window commands expects in a
    // message box.
    void ShowOther(const std::string& /*word*/) override { throw Error::TypeMismatch(); }
    void CommentEntered(const std::string& line) override { Calls.push_back("# " + line); }
    bool Interpret(const std::string& line) override {
        Calls.push_back(line);
        // False means the line was not processed: the frame then reports it, beeps and leaves it
        // out of the history.
        return line != "Fail";
    }
};

struct FrameTest : testing::Test {
    static QRect PlaceOf(const Window& window, const char* name) { return Find(window, name)->geometry(); }

    // There is no mouse move between press and release, so the release position alone has to
    // settle the split.
    static void Drag(QWidget* surface, QPoint from, QPoint to) {
        QTest::mousePress(surface, Qt::LeftButton, {}, from);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
    }

    RecordingHost host;
    Settings metrics{"Test", "MetricsfrmTest"};
};

TEST_F(FrameTest, LaysOutAroundTheSplitsAndRecoversFromATinySize) {
    Window window(host);
    const QSize design = window.size();
    // Far too small for any split. The events are processed before growing back so that the layout
    // really runs at this size and any damage to the splits would show.
    window.resize(20, 20);
    QApplication::processEvents();
    window.resize(design);
    QApplication::processEvents();

    // The horizontal split at 200 pixels has a gap of 8 around it, so the upper part ends at 196
    // and the lower begins at 204. Of the window's 472 pixels, 472 - 53 - 204 = 215 are left for
    // the lower part.
    EXPECT_EQ(PlaceOf(window, "picHorz(0)"), QRect(0, 0, 689, 196));
    EXPECT_EQ(PlaceOf(window, "picHorz(1)"), QRect(0, 204, 689, 215));
    EXPECT_EQ(PlaceOf(window, "picCommand"), QRect(0, 419, 689, 53));
    EXPECT_EQ(PlaceOf(window, "picPlot"), QRect(0, 0, 296, 196));
    EXPECT_EQ(PlaceOf(window, "picRight(1)"), QRect(204, 0, 485, 215));
    EXPECT_EQ(PlaceOf(window, "cboCommands").right(), PlaceOf(window, "cboMsgs").right());
    // QRect::right() is the last column inside the rectangle, one less than the width when counted
    // from 0.
    EXPECT_EQ(PlaceOf(window, "cmdComments").right(), PlaceOf(window, "picRight(0)").width() - 1);
    EXPECT_EQ(PlaceOf(window, "picProperty(7)").bottom(),
              Find(window, "picProperties")->contentsRect().bottom());
}

TEST_F(FrameTest, DraggedSplitsAreClampedOnReleaseAndStored) {
    Window window(host);
    Drag(Find(window, "picHorz(0)"), {300, 10}, {-50, 10});
    Drag(Find(window, "picHorz(1)"), {200, 10}, {680, 10});
    Drag(&window, {10, 200}, {10, 450});
    // This drag starts inside the plot page and not in a gap, so it must leave the splits where
    // the first three drags put them.
    Drag(Find(window, "picPlot"), {10, 10}, {200, 100});
    EXPECT_FALSE(Find(window, "cmdSplitHorz")->isVisible());
    window.close();

    // Both ends keep 1600 units clear: the first drag went past the left edge and stops at 1600,
    // the second stops at 689 * 15 - 1600 = 8735. The horizontal split stops at 6225, or 415
    // pixels, where half the gap still fits above the command bar at 419.
    EXPECT_EQ(metrics.Read("VertSplitUpper"), "1600");
    EXPECT_EQ(metrics.Read("VertSplitLower"), "8735");
    EXPECT_EQ(metrics.Read("HorzSplit"), "6225");
}

TEST_F(FrameTest, ThePlacementComesBackAndAMaximisedCloseKeepsIt) {
    QRect outer;
    {
        Window first(host);
        first.setGeometry(40, 50, 600, 400);
        QApplication::processEvents();
        outer = first.frameGeometry();
        first.close();
    }
    {
        Window second(host);
        // The window system may place the window some time after it is shown, so the test waits
        // for the frame to match.
        EXPECT_TRUE(WaitFor([&] { return second.frameGeometry() == outer; }));
        second.showMaximized();
        second.close();
    }
    // Still the width from before the window was maximised, measured with its frame. The maximised
    // state is stored separately, and the third window below comes up in it.
    EXPECT_EQ(metrics.Read("Width"), std::to_string(outer.width() * 15));
    EXPECT_TRUE(Window(host).isMaximized());
}

TEST_F(FrameTest, UnusableStoredValuesGiveWayToTheDefaults) {
    // Two values are not numbers, the height is a number no window can have, and the left edge
    // would lie 60,000 pixels to the right. Each has to be replaced or corrected without spoiling
    // the rest.
    metrics.Write("HorzSplit", "high");
    metrics.Write("Width", "wide");
    metrics.Write("Height", "-300");
    metrics.Write("Left", "900000");
    const Window window(host);
    EXPECT_EQ(PlaceOf(window, "picHorz(0)"), QRect(0, 0, 689, 196));
    EXPECT_EQ(window.height(), 472);
    EXPECT_TRUE(QApplication::primaryScreen()->geometry().contains(window.geometry()));
}

// A place stored at a smaller screen scaling is too large for the screen now.
TEST_F(FrameTest, AStoredPlaceTooLargeForTheScreenIsKeptWholeOnIt) {
    const QRect room = QApplication::primaryScreen()->availableGeometry();
    // The stored place begins at the middle of the screen and is twice its size, so it must be
    // moved as well as shrunk to fit.
    metrics.Write("Left", std::to_string(room.width() / 2 * 15));
    metrics.Write("Top", std::to_string(room.height() / 2 * 15));
    metrics.Write("Width", std::to_string(room.width() * 2 * 15));
    metrics.Write("Height", std::to_string(room.height() * 2 * 15));
    const Window window(host);
    EXPECT_TRUE(room.contains(window.frameGeometry()));
    EXPECT_EQ(window.frameGeometry().size(), room.size());
}

TEST_F(FrameTest, AValueThatIsCutOffShowsWholeAsPlainTextInAToolTip) {
    const Window window(host);
    const auto tipOf = [&](const std::string& value) {
        Type(window, "txtProperty(0)", value);
        QHelpEvent hover(QEvent::ToolTip, {}, {});
        // Sending the event directly spares the test the hover delay and the real mouse position.
        QApplication::sendEvent(Find(window, "txtProperty(0)"), &hover);
        return QToolTip::text().toStdString();
    };
    EXPECT_EQ(tipOf("1"), "");
    // The angle brackets arrive escaped; otherwise the tool tip could take <box> for markup and
    // drop it.
    EXPECT_THAT(tipOf("a name too long for its <box>"), testing::HasSubstr("too long for its &lt;box&gt;"));
}

TEST_F(FrameTest, TheResponseListKeepsTheNewestAndTakesTheLastProgressText) {
    Window window(host);
    window.AppendMsgList("1");
    // A new message goes into the box's text and pushes the former text, here still empty, into
    // the list.
    EXPECT_THAT(ItemsOf(window, "cboMsgs"), ElementsAre(""));
    for (int i = 2; i <= 30; ++i)
        window.AppendMsgList(Concat(i));
    // After 30 messages "30" is the text and the list runs from "29" down to "5", which makes 25.
    EXPECT_EQ(ItemsOf(window, "cboMsgs").size(), 25U);
    EXPECT_EQ(ItemsOf(window, "cboMsgs").back(), "5");

    window.picCommand->ShowProgress("10%");
    EXPECT_TRUE(WaitFor([&] { return TextOf(window, "cboMsgs") == "10%"; }));
    window.picCommand->ShowProgress("90%");
    // "90%" has not been shown yet when this arrives. It must still enter the list ahead of
    // "done", and must not overwrite "done" when the events are processed.
    window.AppendMsgList("done");
    QApplication::processEvents();
    EXPECT_EQ(TextOf(window, "cboMsgs"), "done");
    EXPECT_EQ(ItemsOf(window, "cboMsgs").front(), "90%");
}

TEST_F(FrameTest, WhatIsTypedRunsAndOnlyAcceptedLinesEnterTheHistory) {
    Window window(host);
    EXPECT_TRUE(Find(window, "cboCommands")->hasFocus());
    // Chosen to differ in one respect each: blanks around the line, a line that begins like an
    // earlier one and must not be completed to it, an empty line that does nothing, a refused one,
    // and one the frame handles itself.
    for (const char* line : {" Cluster 100", "clu", "", "Fail", "setup"})
        Enter(window, line);
    Type(window, "cboCommands", "Clicked");
    Click(window, "cmdDoCommand");
    Find(window, "txtProperty(0)")->setFocus();
    // Return in a property box must run nothing, so "Clicked" appears once in the calls.
    QTest::keyClick(Find(window, "txtProperty(0)"), Qt::Key_Return);

    EXPECT_THAT(window.Calls, ElementsAre("Cluster 100", "clu", "Fail", "<setup>", "Clicked"));
    // The history keeps lines as typed, leading blank included, although the engine was handed the
    // trimmed text.
    EXPECT_THAT(ItemsOf(window, "cboCommands"), ElementsAre("Clicked", "clu", " Cluster 100"));
    EXPECT_EQ(TextOf(window, "cboMsgs"), "Fail: Unable to process");
    EXPECT_EQ(host.Beeps, 1);

    for (int i = 0; i < 20; ++i)
        Enter(window, "again");
    // Repeats are kept as entries of their own, and the oldest lines drop out beyond 15.
    EXPECT_EQ(ItemsOf(window, "cboCommands"), std::vector<std::string>(15, "again"));
}

TEST_F(FrameTest, WindowCommandsSwitchPagesAndCommentEntry) {
    // State carries over from row to row, so the order matters. From "mc" to "End Comment" lines
    // become comments: "Exit" closes nothing, while "Sr" still changes the page and "h" still goes
    // to the engine. "Sc" only shows the comments page, so the "Pull" after it is a command. "Make
    // Comments" starts the entry again but leaves the plot in front. An empty last column means
    // the engine got nothing.
    const std::array<const char*, 3> steps[] = {
        // line, page in front, what the window is handed
        {"show REPORTS", "picReport", ""}, {"Make", "picReport", ""},
        {"Pull", "picReport", "Pull"},     {"mc", "picComments", ""},
        {"Exit", "picComments", "# Exit"}, {"Sr", "picReport", ""},
        {"h", "picReport", "h"},           {" so, yes ", "picReport", "# so, yes"},
        {"End Comment", "picPlot", ""},    {"Sc", "picComments", ""},
        {"Pull", "picComments", "Pull"},   {"Sp", "picPlot", ""},
        {"Make Comments", "picPlot", ""},  {"Pull", "picPlot", "# Pull"},
    };
    Window window(host);
    for (const auto& [line, page, handed] : steps) {
        Enter(window, line);
        EXPECT_TRUE(Find(window, page)->isVisible()) << line;
        // Emptying Calls at each step keeps one line's record out of the next comparison.
        EXPECT_EQ(Join(std::exchange(window.Calls, {}), "|"), handed) << line;
    }
    Click(window, "cmdReport");
    Enter(window, "Show x ");
    EXPECT_THAT(host.TakeBoxes(), ElementsAre("Unable to process:\r\nShow x \r\n Error:Type mismatch"));
}

TEST_F(FrameTest, ExitAsksFirst) {
    Window window(host);
    // Used up in order: "Exit" is answered with Cancel and the window stays, then "x" asks again
    // and gets Ok.
    host.Answers = {Answer::Cancel, Answer::Ok};
    Enter(window, "Exit");
    EXPECT_TRUE(window.isVisible());
    Enter(window, "x");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(metrics.Read("WindowState"), "0");
}

} // namespace
} // namespace kit
