/*
 * Drives the window with typed lines, clicks and keys and checks what its graph, rows, panes and
 * plot then show. The fixture's helpers reduce a view to a string or a pixel check, so that one
 * comparison can cover a whole view. Where something must happen in the middle of a run, a test
 * gives host.AtPump the action before it types the command that starts the run. The last test does
 * this with generated lines and checks what must hold whatever they did.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include "platform/qt/Controls.h"
#include "platform/qt/DrawingBox.h"
#include "tests/support/Mischief.h"
#include "tests/topic/window/CoreWindow.h"

namespace topic::test {
namespace {

using platform::IndexedName;

struct WindowTest : CoreWindowTest {
    // The captions of the labels on show, the green one in brackets.
    std::string Graph() const {
        std::string captions;
        for (const QLabel* label : Find(window, "picTopicGraph")->findChildren<QLabel*>()) {
            const bool green = label->palette().window().color() == Qt::green;
            // Hidden labels add nothing, so a graph with none on show reads as the empty string.
            // The blanks around a name belong to its caption, as in "[ A1 ] B8 ".
            if (label->isVisible())
                captions += Concat(green ? "[" : "", label->text().toStdString(), green ? "]" : "");
        }
        return captions;
    }

    std::string Rows() const {
        std::string rows;
        // Every row ends in a bar, so an empty one keeps its place: in "A1||3|0|10|40|30||" rows 1
        // and 7 are empty.
        for (int row = 0; row < 8; ++row)
            rows += Shown(IndexedName("txtProperty", row)) + "|";
        return rows;
    }

    QImage Plot() const { return Find<platform::DrawingBox>(window, "picRadialPlot")->Image(); }

    // Whether anything is drawn within a pixel of that place in plot units.
    bool IsInked(double x, double y) const {
        const QImage plot = Plot();
        // The shorter side spans 5000 units, from -2500 to 2500, with y growing downwards. On a
        // plot of 500 by 500 pixels a unit is 0.1 pixel, so (0, -1900) falls on pixel (250, 60).
        const double pixelsPerUnit = std::min(plot.width(), plot.height()) / 5000.0;
        const QPoint at = QPointF((x + 2500) * pixelsPerUnit, (y + 2500) * pixelsPerUnit).toPoint();
        // A place on the border of two pixels may be drawn on either side of it, so the neighbours
        // to the left and above count as well.
        for (const QPoint near : {at, at + QPoint(-1, 0), at + QPoint(0, -1), at + QPoint(-1, -1)}) {
            if (plot.pixelColor(near) != QColor(192, 255, 255))
                return true;
        }
        return false;
    }
};

TEST_F(WindowTest, ASelectionFillsEveryViewAndAClearOnlySome) {
    EXPECT_EQ(window.windowTitle(), "DUVRANCore  v. 2.6.1");
    EXPECT_EQ(Graph(), " A1  B8 ");
    Do("a1|10, 40");
    EXPECT_EQ(Graph(), "[ A1 ] B8 ");
    EXPECT_EQ(Rows(), "A1||3|0|10|40|30||");
    EXPECT_EQ(Shown("txtMembers"), Lines({"\tIP1\t10", "tulip\t90", "z\tIP\t200"}));
    EXPECT_EQ(Shown("txtComments"), "about A1\r\n");
    Do("Sr");
    EXPECT_EQ(Shown("txtReport"), "Report file not available: \r\n\t" + Path("A1/Report.txt"));

    // Rows and members are compared with the same texts as before, because Clear leaves them
    // standing while it empties the graph, report, comments and plot.
    Do("Clear");
    EXPECT_EQ(Graph() + Shown("txtReport") + Shown("txtComments"), "");
    EXPECT_FALSE(IsInked(1000, 0));
    EXPECT_EQ(Rows(), "A1||3|0|10|40|30||");
    EXPECT_EQ(Shown("txtMembers"), Lines({"\tIP1\t10", "tulip\t90", "z\tIP\t200"}));
    // No folder Gone was written, yet the topic gets a label and can be selected; the members pane
    // then names the file it lacks.
    Do("Load Gone|Gone");
    EXPECT_EQ(Graph(), "[ Gone ]");
    EXPECT_EQ(Shown("txtMembers"), "Membership data file not available: \r\n\t" + Path("Gone/Members.txt"));
}

TEST_F(WindowTest, ThePlotIsRedrawnOnlyInItsOwnModeAndStaysRound) {
    Do("Sc|B8|Mag 1000|Show 180");
    EXPECT_TRUE(Find(window, "picRadialPlot")->isVisible());
    // B8 holds tulip at 90, which is drawn straight up, and Show 180 turns the reference line to
    // the left; hence these two places.
    EXPECT_TRUE(IsInked(0, -1900));
    EXPECT_TRUE(IsInked(-500, 0));
    // A low, wide pane would stretch a plot that was scaled by each side separately. IsInked
    // scales both axes by the shorter side, so it finds the line again only if the plot does the
    // same.
    Find(window, "picLeft(0)")->resize(600, 200);
    EXPECT_TRUE(IsInked(0, -1900));

    const QImage before = Plot();
    // Selecting A1 while the report is on show must leave the plot's picture of B8 as it was.
    Do("Sr|A1");
    EXPECT_TRUE(Find(window, "picReport")->isVisible());
    EXPECT_EQ(Plot(), before);

    // Saving also puts the picture on the clipboard, so both copies are compared with the plot,
    // although another pane is on show.
    window.Functionality().UI().SavePictureToBMPFile(Path("plot.bmp"));
    EXPECT_EQ(QImage(QString::fromStdString(Path("plot.bmp"))), before);
    EXPECT_EQ(QGuiApplication::clipboard()->image(), before);
}

TEST_F(WindowTest, LevelAndUprightLinesCoverWholePixelsInTheirOwnColoursAtAnySize) {
    Do("A1|Mag 1000|0, 90|Show 0");
    const QColor ground(192, 255, 255);
    QWidget* box = Find(window, "picRadialPlot");
    // Odd and even, wide and tall sizes put the centre and the line ends at different fractions of
    // a pixel, where a blurred or doubled line would show.
    for (const QSize size : {QSize(309, 309), QSize(310, 251), QSize(463, 600), QSize(201, 333)}) {
        SCOPED_TRACE(size.width());
        box->resize(size);
        window.Functionality().UI().SavePictureToBMPFile(Path("plot.bmp"));
        const QImage shown = Plot();
        for (const QImage& image : {shown, QImage(QString::fromStdString(Path("plot.bmp")))}) {
            ASSERT_EQ(image.size(), shown.size());
            const double perUnit = std::min(image.width(), image.height()) / 5000.0;
            // The reference line starts at the centre and is the only red.
            QPoint centre(image.width(), 0);
            // Finds the leftmost red pixel. Show 0 draws the reference line to the right, so that
            // pixel is the centre, from which the other lines are measured.
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y) == Qt::red && x < centre.x())
                        centre = {x, y};
                }
            }
            const auto expectLine = [&](double from, double to, QPoint along, const QColor& ink) {
                // Swapping x and y turns a level or upright step into one across the line: (1, 0)
                // gives (0, 1). Ground on both sides proves the line one pixel wide.
                const QPoint aside(along.y(), along.x());
                // At 309 pixels a unit is 0.0618 pixel, so the stretch from 870 to 940 checks
                // pixels 53 to 58 from the centre.
                for (auto pixels = static_cast<int>(from * perUnit); pixels < to * perUnit; ++pixels) {
                    const QPoint at = centre + along * pixels;
                    // A failed ASSERT leaves just this lambda, so a bad line gives one message and
                    // the remaining lines are still checked.
                    ASSERT_EQ(image.pixelColor(at), ink) << pixels;
                    ASSERT_EQ(image.pixelColor(at + aside), ground) << pixels;
                    ASSERT_EQ(image.pixelColor(at - aside), ground) << pixels;
                }
            };
            expectLine(100, 700, {1, 0}, Qt::red);
            expectLine(1100, 1900, {0, -1}, Qt::black);
            expectLine(870, 940, {0, -1}, Qt::blue);
        }
    }
}

TEST_F(WindowTest, AClickSelectsAndADoubleClickBrowses) {
    QWidget* a1 = Find(window, "lblXTopic(0)");
    QWidget* b8 = Find(window, "lblXTopic(1)");
    QTest::mousePress(b8, Qt::LeftButton);
    EXPECT_EQ(Graph(), " A1  B8 ");
    // The position is relative to b8, which got the press, but lies over A1. A press that is let
    // go over another label selects neither.
    QTest::mouseRelease(b8, Qt::LeftButton, {}, b8->mapFromParent(a1->geometry().center()));
    EXPECT_EQ(Graph(), " A1  B8 ");
    QTest::mousePress(a1, Qt::LeftButton);
    QTest::mouseRelease(a1, Qt::LeftButton, {}, {1, 1});
    EXPECT_EQ(Graph(), "[ A1 ] B8 ");

    Click(window, "lblXTopic(1)");
    EXPECT_EQ(Graph(), " A1 [ B8 ]");
    EXPECT_TRUE(Find(window, "lblXTopic(1)")->toolTip().contains("\\A1\\B8"));
    QTest::mouseDClick(Find(window, "lblXTopic(1)"), Qt::LeftButton);
    // The first item of what was opened is left open by the wildcard; the second must be the
    // members file of the label that was double-clicked.
    EXPECT_THAT(host.Opened, ElementsAre(ElementsAre(testing::_, Path("A1/B8/Members.txt"))));

    // Clear runs while the click on A1 is still being handled, and the rest of that click must not
    // bring a label back.
    host.AtPump(1, [&] { Do("Clear"); });
    Click(window, "lblXTopic(0)");
    EXPECT_EQ(Graph(), "");
}

TEST_F(WindowTest, TheGraphIsWhiteUnderAnyStyle) {
    QWidget* graph = Find(window, "picTopicGraph");
    // With the widget's own fill switched off, the parent would show through in the grabbed
    // picture unless the graph paints its white itself.
    graph->setAutoFillBackground(false);
    const QImage image = graph->parentWidget()->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), QColor(Qt::white));
}

TEST_F(WindowTest, ANewTopicBeyondThePaneIsScrolledIntoView) {
    for (int i = 0; i < 70; ++i)
        host.Folder.MakeFolder(Concat("Data/A1/C", i));
    Do("Load|A1|Residue");
    // A1, B8 and the 70 new folders take labels 0 to 71, so the residue gets 72. Its visible
    // region is empty as long as it is scrolled out of the pane, and the wait leaves time for the
    // scrolling.
    EXPECT_TRUE(WaitFor([&] { return !Find(window, "lblXTopic(72)")->visibleRegion().isEmpty(); }));
}

TEST_F(WindowTest, ALongNameComesToTheFrontOnlyWhileItsOwnPlaceIsPointedAt) {
    host.Folder.MakeFolder("Data/A1/Archers and anglers");
    Do("Load");
    QWidget* graph = Find(window, "picTopicGraph");
    QWidget* wide = Find(window, "lblXTopic(1)");
    QWidget* next = Find(window, "lblXTopic(2)");
    // This place lies under both labels, so the child found there tells which of them is in front.
    const QPoint shared = next->geometry().center();
    const auto pointAt = [&](QPoint place) {
        QTest::mouseMove(window.windowHandle(), graph->mapTo(&window, place));
    };

    EXPECT_EQ(graph->childAt(shared), next);
    pointAt(wide->pos() + QPoint(5, 5));
    EXPECT_EQ(graph->childAt(shared), wide);
    // The wide label covers this place at the moment, yet pointing here brings its neighbour
    // forward again.
    pointAt(shared);
    EXPECT_EQ(graph->childAt(shared), next);
    pointAt(wide->pos() + QPoint(5, 5));
    // Left of the graph: moving the pointer out must put the wide label back too.
    pointAt({-50, 50});
    EXPECT_EQ(graph->childAt(shared), next);
}

TEST_F(WindowTest, TheSharedAccessKeyGoesToAndFroAndRunsNothing) {
    Do("A1");
    const std::vector<std::string> responses = Responses();
    // The key leads from the description to the commands and from elsewhere to the description.
    // Two starts come twice in a row, which a key that merely alternated would fail.
    for (const char* from :
         {"cboCommands", "cboCommands", "txtProperty(1)", "txtProperty(1)", "txtMembers"}) {
        QWidget* description = Find(window, "txtProperty(1)");
        Find(window, from)->setFocus();
        QWidget* expected = description->hasFocus() ? Find(window, "cboCommands") : description;
        QTest::keyClick(window.windowHandle(), Qt::Key_D, Qt::AltModifier);
        EXPECT_TRUE(expected->hasFocus()) << from;
    }
    EXPECT_EQ(Responses(), responses);
}

TEST_F(WindowTest, PropertyRowsEditTheSelectedTopicAndNoNamesake) {
    // Both residues carry the caption R, so an edit that looked its topic up by name could reach
    // the first one instead of the selected second.
    Do("B8|Residue|A1|Residue");
    Type(window, "txtProperty(6)", "125");
    EXPECT_EQ(Graph(), " A1  B8  R [ R ]");
    EXPECT_EQ(Selected()->Meta.Magnification, 125);
    Type(window, "txtProperty(6)", "x7");
    EXPECT_EQ(Selected()->Meta.Magnification, 7);

    Type(window, "txtProperty(1)", "the rest");
    // The name becomes Rest. Slash and dots are dropped, as they would turn the name of a topic's
    // folder into a path that leads out of it.
    Type(window, "txtProperty(0)", "Rest/..");
    Do("Select");
    EXPECT_EQ(Rows(), "Rest|the rest|2|0|0|0|7||");
    EXPECT_EQ(Graph(), " A1  B8  R  R ");
}

TEST_F(WindowTest, ThePanesShowTheEndOfEachRun) {
    Do("A1|Cluster 22.345");
    EXPECT_EQ(Shown("txtProperty(3)"), "22.345");
    // The pane holds the file's text without its last line end.
    EXPECT_EQ(Shown("txtMembers") + "\r\n", Read("A1/Members.txt"));

    Do("Rnd|C3d 21");
    const clsAtom& atom = *Selected()->Atoms->Item(1);
    EXPECT_TRUE(IsInked(atom.x + 20, atom.Y));
    EXPECT_FALSE(IsInked(1000, 0));

    Do("Key 0|Sr|Generate");
    // Sorted by name, tulip comes before zIP; after Sort 1 the numbers decide and 1 comes before
    // 2. The header stays on top both times, and IP1 is absent because the table has no row for
    // it.
    EXPECT_EQ(Shown("txtReport"), Lines({"Who\tId", "tulip\t2", "zIP\t1", ""}));
    EXPECT_THAT(Responses(), Contains("Report generation in progress (Stop to cancel).  Atom number 3:3"));
    Do("Sp|Sort 1|Sr");
    EXPECT_EQ(Shown("txtReport"), Lines({"Who\tId", "zIP\t1", "tulip\t2"}));
}

TEST_F(WindowTest, ThePlotCatchesUpWithWhatWasChangedDuringAReport) {
    Do("A1");
    // The value is set in the data directly, past every control, so the plot can learn of it only
    // by catching up once the report ends. At magnification 1000 tulip's line reaches (0, -1900).
    host.AtPump(3, [&] { Selected()->Meta.Magnification = 1000; });
    Do("Generate");
    EXPECT_TRUE(IsInked(0, -1900));
}

TEST_F(WindowTest, EscapeStopsAClusteringButNoReport) {
    const auto escape = [&] { QTest::keyClick(Find(window, "cboCommands"), Qt::Key_Escape); };
    Do("A1");
    // A click on B8 during the clustering is ignored, as the graph shows A1 still selected
    // afterwards. Escape at pump 9 then ends the run after nine iterations.
    host.AtPump(5, [&] { Click(window, "lblXTopic(1)"); });
    host.AtPump(9, escape);
    Do("Cluster");
    EXPECT_EQ(Shown("cboMsgs"), "Clustering iterations completed: 9");
    EXPECT_EQ(Graph(), "[ A1 ] B8 ");

    host.AtPump(2, escape);
    Do("Generate");
    EXPECT_THAT(Shown("cboMsgs"), StartsWith("Report generated"));
}

TEST_F(WindowTest, ClosingEndsARunAndIsFinal) {
    Do("A1");
    host.Answers = {Answer::Ok, Answer::Yes};
    host.AtPump(9, [&] { Do("Exit"); });
    Do("Cluster");
    EXPECT_EQ(Selected()->Meta.Iters, 9);
    EXPECT_FALSE(window.isVisible());

    // A command that arrives after closing must not bring the window back.
    window.ProcessCommand("Extract");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowTest, ClosingEndsAReportEvenWhileItIndexesTheTable) {
    Write("Datawh.txt", Lines(std::vector<std::string>(10'001, "zIP\t1")));
    Do("A1");
    // Closing comes between two progress messages of the indexing: 5000 is still reported, 10000
    // no longer, and no report file is left.
    host.AtPump(2, [&] { window.close(); });
    Do("Generate");
    EXPECT_FALSE(window.isVisible());
    const std::vector<std::string> responses = Responses();
    EXPECT_THAT(responses, Contains(testing::EndsWith("Atom number 1:5000")));
    EXPECT_THAT(responses, testing::Not(Contains(testing::EndsWith("Atom number 1:10000"))));
    EXPECT_THAT(responses, testing::Not(Contains(StartsWith("Report generated"))));
    EXPECT_EQ(Read("A1/Report.txt"), "<missing>");
}

TEST_F(WindowTest, SetupLoadsTheChosenFolder) {
    Write("Other/Paired.txt", "x**y");
    // Has to be set up before Setup is typed, because the dialog is opened and answered while that
    // command runs.
    OnNextDialog([&](QWidget& dialog) {
        Type(dialog, "txtDataFolder", Path("Other"));
        Click(dialog, "cmdOK");
    });
    Do("Key 1|Setup");
    EXPECT_THAT(Responses(), Contains("Import complete of 1 pairs from " + Path("Other/Paired.txt")));
    // The 1 that was typed with Key before Setup is not kept.
    EXPECT_EQ(window.Functionality().Data().ReportKeyColumn(), 4);
}

TEST(WindowFaults, GeneratedLinesAndClicksWheneverMessagesRun) {
    ForEachSeed(4, [](Mischief& mischief) {
        CoreWindow core;
        const auto act = [&] {
            core.host.Answers.assign(8, Answer::Yes);
            // One act in five is a click; of the others one in eight edits a control and the rest
            // type a line.
            if (mischief.Below(5) == 0)
                Click(core.window, IndexedName("lblXTopic", static_cast<int>(mischief.Below(2))));
            else if (mischief.Below(8) == 0)
                Type(core.window, mischief.OneOf("txtComments|txtProperty(0)|txtProperty(6)").c_str(), "B8");
            else
                core.window.ProcessCommand(
                    mischief.Line("A1|B8|Load|Clear|Extract|Residue|(0, 99)->B8|C .1|C3d "
                                  "1|Rnd|Gen|Sort|Stop|Show|Sr|Sp|Mc|Ec|Ec",
                                  "A1|B8|Plot|1"));
        };
        for (int round = 0; round < 30; ++round) {
            // The same act is queued for one of the next four pumps and then done at once, so it
            // can strike inside the run that it starts.
            core.host.AtPump(static_cast<long>(1 + mischief.Below(4)), act);
            act();
        }
        // Whatever was typed, no run may be left going, no file may lie outside the data folder,
        // and the notices that panes show for absent files must not have been saved as contents.
        EXPECT_FALSE(core.window.Functionality().Data().IterationEnabled());
        for (const std::string& file : core.host.Folder.Files()) {
            EXPECT_THAT(file, StartsWith("Data/"));
            EXPECT_THAT(core.host.Folder.Read(file), testing::Not(testing::HasSubstr("not available")));
        }
    });
}

} // namespace
} // namespace topic::test
