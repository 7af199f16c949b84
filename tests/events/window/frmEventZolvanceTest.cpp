/*
 * Drives the real main window by keys, clicks and command lines and reads back its lists, labels,
 * picture and stored settings. Each test starts the window over the small topic through Browser
 * and finds the controls by name. State carries over within a test: a press acts on the view the
 * last one left, and a second Start reads the settings stored when the first window closed. AtPump
 * slips input into the middle of long work.
 */
#include <QLineEdit>
#include <QPushButton>

#include "events/engine/Layouts.h"
#include "tests/events/window/Browser.h"
#include "tests/support/FileFaults.h"

namespace events {
namespace {

using namespace platform;
using namespace support;
using testing::ElementsAre;

struct MainWindowTest : testing::Test, Browser {
    // Writes the test folder as ~, so that the expected rows do not depend on where it lies.
    Texts Properties() const {
        Texts rows;
        for (int row = 0; row < 6; ++row) {
            const std::string shown = Text(Concat("lblPropertyCaption(", row, ')').c_str()) +
                                      Text(Concat("txtProperty(", row, ')').c_str());
            rows.push_back(ReplaceAll(shown, host.Folder.Path(), "~"));
        }
        return rows;
    }

    // Drawing coordinates run from -1000 to 1000 each way: in a picture 400 pixels wide, -500
    // becomes 500 * 400 / 2000 = 100.
    QPoint PixelAt(int x, int y) const {
        const QSize size = Get("picZolvance")->size();
        return {(x + 1000) * size.width() / 2000, (y + 1000) * size.height() / 2000};
    }

    QColor ColorAt(int x, int y) const {
        return Get<DrawingBox>("picZolvance")->Image().pixelColor(PixelAt(x, y));
    }

    // Gives the title of the view that follows.
    std::string PressAt(int x, int y) const {
        QTest::mouseClick(Get("picZolvance"), Qt::RightButton, {}, PixelAt(x, y));
        return Text("lblRight(0)");
    }

    Settings metrics{"eventZolvance", "Metrics"};
    Settings colors{"eventZolvance", "Colors"};
};

TEST_F(MainWindowTest, AFirstStartFillsEverythingAndOffersHelp) {
    host.Folder.Remove(TopicAtoms);
    Start();
    EXPECT_THAT(Items("lstAtoms"), ElementsAre("Ann\tx\ty", "\t", "Cy\ty"));
    EXPECT_THAT(Items("lstLinks"), ElementsAre("x\tAnn", "y\tAnn\tCy"));
    EXPECT_THAT(Properties(),
                ElementsAre("Data Folder: ~/Data", "Links count: 3", "Atoms filespec: ~/Data/A1/Members.txt",
                            "Members count: 3", "Atom count: 3", "Compounds: 2 compounds exist"));
    EXPECT_EQ(Text("lblRight(0)"), "Topic Space");
    EXPECT_EQ(Text("cboResponse"), "Load Compounds complete");
    EXPECT_THAT(host.TakeBoxes(), ElementsAre());

    // Return goes to whatever has the focus, so the box that follows shows that the start left it
    // on a command line already holding Help.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_THAT(host.TakeBoxes(), ElementsAre(testing::StartsWith("Load[ Links]")));
    EXPECT_THAT(Items("cboCommands"), ElementsAre("Help"));
}

// Each press needs the view before it: Cy at 500,400 opens its atom view, whose link at 0,-350
// opens y, whose ring has Ann at the top, at 0,-500.
TEST_F(MainWindowTest, ClicksLeadFromAtomToLinkToAtom) {
    Start();
    EXPECT_EQ(ColorAt(-500, -430), QColor(Qt::cyan));
    QTest::mouseMove(Get("picZolvance"), PixelAt(-500, -400));
    EXPECT_EQ(host.CurrentPointer(), Pointer::Cross);
    QTest::mouseMove(Get("picZolvance"), PixelAt(0, 0));
    EXPECT_EQ(host.CurrentPointer(), Pointer::Default);

    EXPECT_EQ(PressAt(0, 0), "Topic Space");
    EXPECT_EQ(PressAt(500, 400), "Atom");
    EXPECT_EQ(PressAt(0, -350), "Event Compound");
    EXPECT_EQ(PressAt(0, -500), "Atom");
    Do("Rem");
    EXPECT_THAT(Text("txtRemarks"), testing::StartsWith("Atom: \tAnn"));
}

TEST_F(MainWindowTest, RowsAndArrowKeysShowTheirElementsWithoutEnteringTheHistory) {
    Start();
    Texts shown;
    Subscriptions listening;
    // KeyOf gives a row's first field, which for an atom is its x, so 500 stands for Cy.
    listening.On(window->Engine().ShowRequestConjugate,
                 [&](const std::string& line) { shown.emplace_back(KeyOf(line)); });
    listening.On(window->Engine().ShowRequestLink,
                 [&](const clsCompound& link) { shown.push_back(link.GetElement(0)); });

    QTest::keyClick(Get("txtProperty(1)"), Qt::Key_Up);
    ClickRow(Get<RowList>("lstLinks"), 0);
    QTest::keyClick(Get("lstLinks"), Qt::Key_Down);
    QTest::keyClick(Get("lstLinks"), Qt::Key_Return);
    ClickRow(Get<RowList>("lstAtoms"), 2);
    QTest::keyClick(Get("txtProperty(1)"), Qt::Key_Up);
    EXPECT_THAT(shown, ElementsAre("x", "y", "500", "500"));
    EXPECT_THAT(Items("cboCommands"), ElementsAre());
}

TEST_F(MainWindowTest, TheMouseAndCtrlAOnlySelectTheLineWhileAltARunsIt) {
    Start();
    const auto selected = [&] {
        return Get("cboCommands")->findChild<QLineEdit*>()->selectedText().toStdString();
    };
    Type(*window, "cboCommands", "Show Atom");
    Click(*window, "cmdCommand");
    EXPECT_EQ(selected(), "Show Atom");

    Get("lstAtoms")->setFocus();
    QTest::keyClick(Get("lstAtoms"), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(Get("cboCommands")->hasFocus());
    EXPECT_EQ(selected(), "Show Atom");
    EXPECT_EQ(Text("lblRight(0)"), "Topic Space");

    QTest::keyClick(Get("cboCommands"), Qt::Key_A, Qt::AltModifier);
    // The line may run only after the key has been handled, so the title is waited for.
    EXPECT_TRUE(WaitFor([&] { return Text("lblRight(0)") == "Atom"; }));
    EXPECT_THAT(Items("cboCommands"), ElementsAre());
}

// Each member of x becomes a name or a blank: 0 is Ann, 1 has no name, 9 does not exist, "one" is
// no number and 2 is Cy. Clear empties the properties, the picture and the spots but leaves the
// rows.
TEST_F(MainWindowTest, RowsOutliveClearAndListsNeverLoadedCountNothing) {
    host.Put(TopicCompounds, {"x\t0\t1\t9\tone\t2", "bare"});
    Start();
    Do("Clear");
    EXPECT_THAT(Items("lstLinks"), ElementsAre("x\tAnn\t\t\t\tCy", "bare\t"));
    EXPECT_EQ(Items("lstAtoms").size(), 3U);
    EXPECT_EQ(Properties(), Texts(6));
    EXPECT_EQ(ColorAt(-500, -430), QColor(Qt::white));
    EXPECT_EQ(PressAt(-500, -400), "Topic Space");

    Do("Legend 1");
    EXPECT_THAT(Properties(), testing::IsSupersetOf({"Links count: 0", "Members count: 0",
                                                     "Atom count: Pending", "Compounds: 0 compounds exist"}));
}

TEST_F(MainWindowTest, AnExtractionRefillsBothListsEvenWhenItCannotSave) {
    Start();
    host.Put(DataLinks, {"Bob\tp\tq\tr"});
    Do("Load Links");
    Do("Extract");
    EXPECT_THAT(Items("lstLinks"), ElementsAre("p\tBob", "q\tBob", "r\tBob"));
    EXPECT_EQ(Text("txtProperty(5)"), "3 compounds exist");

    host.Put(DataLinks, {"Cy\ts"});
    Do("Load Links");
    // Only Cy has a link now, so the other two members give blank rows. The lists are filled from
    // memory although the atoms file cannot be opened for writing.
    const FileFaults faults(FileOperation::OpenToWrite, "Atoms.txt");
    Do("Extract");
    EXPECT_THAT(Items("lstAtoms"), ElementsAre("\t", "\t", "Cy\ts"));
    EXPECT_THAT(Items("lstLinks"), ElementsAre("s\tCy"));
    EXPECT_THAT(
        host.TakeBoxes(),
        testing::Contains("Functionality error: \r\n\r\n--Save failed: extracted atoms have not been saved"));
}

TEST_F(MainWindowTest, EscapeAndCloseOnlyStopASubsumption) {
    Start();
    const auto escape = [&] { QTest::keyClick(Get("cboCommands"), Qt::Key_Escape); };
    // Each run is stopped at its first pump, after one of 9000 cycles, which gives the total of 2.
    // The close is refused as it stops the run; with nothing running, the later Escape closes the
    // window.
    host.AtPump(1, escape);
    Do("Subsume 9");
    host.AtPump(1, [&] { window->close(); });
    Do("Subsume 9");
    EXPECT_EQ(Text("cboResponse"), "Subsumption of link structures stopped with 2 cycles total");
    EXPECT_TRUE(window->isVisible());
    escape();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, ACloseDuringAnExtractionLetsItFinishAndDropsWhatWaits) {
    Start();
    // Had the waiting Subsume run after the extraction, its text would have replaced the response.
    host.AtPump(1, [&] {
        Do("Subsume");
        window->close();
    });
    Do("Extract");
    EXPECT_THAT(Text("cboResponse"), testing::StartsWith("--Extracted 3 Atoms"));
}

TEST_F(MainWindowTest, ColoursShowWhenTheyShouldAndLastIntoTheNextStart) {
    colors.Write("Link", "reddish");
    Start();
    for (const char* line : {"atoms blue", "LIST LightGray", "Text Red", "Labels Puce"})
        Enter(*window, line);
    // A new atom colour waits for the next drawing, while the list above changes at once.
    EXPECT_EQ(ColorAt(-500, -430), QColor(Qt::cyan));
    EXPECT_EQ(BackgroundOf("lstLinks"), QColor(230, 230, 230));
    // Field repaints the background over the atoms without drawing them again, yet their spots
    // stay and can be pressed.
    Enter(*window, "Field Yellow");
    EXPECT_EQ(ColorAt(-500, -430), QColor(Qt::yellow));
    EXPECT_EQ(PressAt(-500, -400), "Atom");
    Enter(*window, "Exit");
    // Colours that cannot be read, from the settings or from a command, are stored as 0. Blue is
    // held in the third byte, 255 * 65536 = 16711680.
    EXPECT_EQ(colors.Read("Link"), "0");
    EXPECT_EQ(colors.Read("Labels"), "0");
    EXPECT_EQ(colors.Read("Atom"), "16711680");

    Start();
    EXPECT_EQ(ColorAt(-500, -430), QColor(Qt::blue));
    EXPECT_EQ(ColorAt(0, 0), QColor(Qt::yellow));
    EXPECT_EQ(Get("lstAtoms")->palette().color(QPalette::Text), QColor(Qt::red));
}

TEST_F(MainWindowTest, SplitsAreKeptInsideTheWindowAndComeBackWithIt) {
    metrics.Write("VertSplitLower", "wide");
    metrics.Write("VertSplitUpper", "6000");
    Start();
    const auto expectSplits = [&](int horizontal, int upper) {
        // Splits count 15 units to a pixel, and a pane ends 60 units before its split: 5000 gives
        // (5000 - 60) / 15, or 329 pixels.
        const auto pixels = [](int split) { return qRound((split - 60) / 15.0); };
        EXPECT_EQ(Get("picHorz(0)")->height(), pixels(horizontal));
        EXPECT_EQ(Get("picLeft(0)")->width(), pixels(upper));
        EXPECT_EQ(Get("picLeft(1)")->width(), pixels(400));
    };
    expectSplits(5000, 6000);
    EXPECT_FALSE(Get("txtProperty(0)")->geometry().intersects(Get("lblPropertyCaption(0)")->geometry()));
    const QSize drawing = Get("picZolvance")->size();
    const QSize normal = window->size();
    // A split stays 800 units short of the far edge: 80 pixels are 1200 units, which leaves 400,
    // and 300 pixels leave 3700. The wanted splits are remembered, so they return once the window
    // has room, even after a size of 1 by 1.
    window->resize(300, 80);
    QApplication::processEvents();
    expectSplits(400, 300 * 15 - 800);
    for (const QSize size : {QSize(1, 1), QSize(600, 500)}) {
        window->resize(size);
        QApplication::processEvents();
    }
    expectSplits(5000, 6000);
    window->resize(normal);
    QApplication::processEvents();
    EXPECT_EQ(Get("picZolvance")->size(), drawing);
    window->close();
    EXPECT_EQ(metrics.Read("HorzSplit"), "5000");
    EXPECT_EQ(metrics.Read("VertSplitUpper"), "6000");
    EXPECT_EQ(metrics.Read("VertSplitLower"), "400");
}

} // namespace
} // namespace events
