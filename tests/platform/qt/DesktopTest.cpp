/*
 * Drives the Qt side of the platform with real widgets, keys, dialogs and pixels, and compares
 * what comes out with expected bytes, colours or timings. The text tests go from bytes to shown
 * characters and back through TextPane; the drawing tests read single pixels, first of DrawingBox
 * in units of its scale, then of Layer in pixels; the last ones let QtHost show boxes, run
 * messages and start programs. They share one application object, so a test that changes its
 * palette or leaves messages posted to it must tidy up before it ends.
 */
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <thread>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gmock/gmock.h>

#include "platform/base/Text.h"
#include "platform/qt/Controls.h"
#include "platform/qt/DrawingBox.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Layer.h"
#include "platform/qt/Program.h"
#include "platform/qt/QtHost.h"
#include "platform/qt/Refresher.h"
#include "platform/qt/TextPane.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Widgets.h"

namespace platform {
namespace {

// Turns the desktop dark, as some styles do.
class DarkStyle : public QProxyStyle {
public:
    DarkStyle() : QProxyStyle("Windows") {}
    using QProxyStyle::polish;
    // QApplication::setStyle passes the palette through here, which is how the dark colour gets
    // into the application's palette. The using-declaration above keeps the base's other polish
    // overloads visible, which this override would otherwise hide.
    void polish(QPalette& palette) override { palette.setColor(QPalette::Window, Qt::darkGray); }
};

TEST(Application, TakesTheColoursOfAnotherStyleButKeepsItsOwnFrames) {
    const QPalette before = QApplication::palette();
    // The application owns the style it is given and deletes it once another takes its place, so
    // nothing here may free it or hold on to it.
    QApplication::setStyle(new DarkStyle);
    ASSERT_EQ(QApplication::palette().color(QPalette::Window), QColor(Qt::darkGray));
    KeepColoursInFittingStyle();
    EXPECT_EQ(QApplication::style()->name(), "fusion");
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(Qt::darkGray));
    // The palette belongs to the whole process; left dark, it would colour the widgets of later
    // tests.
    QApplication::setPalette(before);
}

TEST(Encoding, ShowsUtf8AsSuchAndAnythingElseAsWindows1252) {
    EXPECT_EQ(ToBytes(ToQString("caf\xC3\xA9")), "café");
    // One byte that is no UTF-8 makes the whole text Windows-1252: 80 is then the euro sign and 9F
    // a capital Y with diaeresis. Below, the lone C3 is a sequence cut short, so it shows as a
    // letter of its own.
    EXPECT_EQ(ToBytes(ToQString("\x80 \x9F caf\xE9")), "€ Ÿ café");
    EXPECT_EQ(ToBytes(ToQString("cut\xC3")), "cutÃ");
}

TEST(TextPane, GivesUneditedBytesBackAndChangesOnlyWhatIsTyped) {
    TextPane pane;
    Subscriptions subscriptions;
    int edits = 0;
    subscriptions.On(pane.Edited, [&] { ++edits; });

    // A0 is a no-break space, which Qt's plain text gives back as an ordinary space, and the two
    // line ends differ. Neither could be restored from the shown text alone.
    pane.SetText("a\xA0\r\nb\n");
    pane.AppendTyped("c");
    pane.SetTabStops({40});
    EXPECT_EQ(pane.Text(), "a\xA0\r\nb\nc");
    EXPECT_EQ(edits, 0);

    // The cursor is still at the start after the append, so the key lands before the a. Only this
    // key counts as an edit; setting, appending and tab stops did not.
    QTest::keyClick(&pane, 'x');
    EXPECT_EQ(pane.Text(), "xa\xA0\r\nb\nc");
    EXPECT_EQ(edits, 1);
}

// Each step types or appends at the end; the bytes are those the pane then holds.
TEST(TextPane, TakesTypedTextInTheEncodingItShowsUntilWindows1252LacksACharacter) {
    // In the first case, é goes in as the one byte E9 and the euro sign as 80, until C5 91, which
    // Windows-1252 lacks, turns the whole text into UTF-8. Deleting that letter again does not
    // turn it back: the é typed next is C3 A9.
    const struct {
        const char* Start;
        std::vector<std::pair<const char*, std::string>> Steps; // an appended text begins with a line end
    } cases[] = {
        {"caf\xE9",
         {{"\xC3\xA9", "caf\xE9\xE9"},
          {"\r\n\xE2\x82\xAC", "caf\xE9\xE9\r\n\x80"},
          {"\xC5\x91", "caf\xC3\xA9\xC3\xA9\r\n\xE2\x82\xAC\xC5\x91"},
          {"\b\xC3\xA9", "caf\xC3\xA9\xC3\xA9\r\n\xE2\x82\xAC\xC3\xA9"}}},
        {"caf\xE9",
         {{"\r\n\xE2\x82\xAC", "caf\xE9\r\n\x80"},
          {"\r\n\xE6\x97\xA5", "caf\xC3\xA9\r\n\xE2\x82\xAC\r\n\xE6\x97\xA5"},
          {"\xC3\xA9", "caf\xC3\xA9\r\n\xE2\x82\xAC\r\n\xE6\x97\xA5\xC3\xA9"}}},
        {"caf\xC3\xA9",
         {{"\xE2\x82\xAC", "caf\xC3\xA9\xE2\x82\xAC"},
          {"\r\n\xC3\xA9", "caf\xC3\xA9\xE2\x82\xAC\r\n\xC3\xA9"}}},
        {"", {{"\r\n\xC3\xA9", "\r\n\xC3\xA9"}, {"\xE2\x82\xAC", "\r\n\xC3\xA9\xE2\x82\xAC"}}},
    };
    for (const auto& [start, steps] : cases) {
        TextPane pane;
        pane.SetText(start);
        // Follows in characters what the steps do to the bytes, so that a change of encoding in
        // the pane must leave the display untouched.
        QString shown = ToQString(start);
        for (const auto& [typed, bytes] : steps) {
            const std::string_view text = typed;
            if (text.starts_with(CrLf)) {
                pane.AppendTyped(text);
                shown += ToQLines(text);
            } else {
                // An append leaves the cursor where it was, so it has to be moved before typing at
                // the end.
                pane.moveCursor(QTextCursor::End);
                // A leading \b stands for one press of Backspace. Chopping one QChar matches it,
                // since the letter deleted here takes a single UTF-16 unit.
                const bool deletes = text.starts_with('\b');
                if (deletes) {
                    QTest::keyClick(&pane, Qt::Key_Backspace);
                    shown.chop(1);
                }
                support::KeyClicks(&pane, ToQString(text.substr(deletes ? 1 : 0)));
                shown += ToQString(text.substr(deletes ? 1 : 0));
            }
            EXPECT_EQ(pane.Text(), bytes) << start << " then " << typed;
            EXPECT_EQ(pane.toPlainText(), shown) << start << " then " << typed;
            // Decodes the bytes afresh: a pane that mixed the two encodings could still show the
            // right text but would fail here.
            EXPECT_EQ(ToQLines(pane.Text()), shown) << "reads back as shown";
        }
    }
}

// A byte-order mark is no character anyone sees or types, so an edit has no reason to drop it.
TEST(TextPane, KeepsTheByteOrderMarkOfAnEditedText) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    for (const std::string& text : {Concat(Mark, "caf\xC3\xA9\r\n"), Concat(Mark), Concat(Mark, Mark, "a")}) {
        TextPane pane;
        pane.SetText(text);
        pane.moveCursor(QTextCursor::End);
        QTest::keyClick(&pane, 'x');
        EXPECT_EQ(pane.Text(), text + "x");
        pane.AppendTyped("\r\ny");
        EXPECT_EQ(pane.Text(), text + "x\r\ny");
        QTest::keyClick(&pane, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&pane, 'z');
        // The shown text starts behind the first mark only. With two marks before the a, the z
        // typed at the very start lands between them.
        EXPECT_EQ(pane.Text(), Concat(Mark, "z", std::string_view(text).substr(Mark.size()), "x\r\ny"));
    }
}

// A line end is an ordinary part of a text: one that nobody typed stays as the text had it, whatever it
// is, and one typed or pasted is CR LF.
TEST(TextPane, AnEditChangesOnlyWhatWasTyped) {
    // Sets the cursor, or selects up to `end` when that is given. A position of -1 means the end
    // of the text: characterCount also counts the closing paragraph separator, hence the one taken
    // off. Any line end, CR LF too, takes one position.
    const auto place = [](TextPane& pane, int position, int end = -1) {
        QTextCursor cursor(pane.document());
        cursor.setPosition(position == -1 ? pane.document()->characterCount() - 1 : position);
        if (end >= 0)
            cursor.setPosition(end, QTextCursor::KeepAnchor);
        pane.setTextCursor(cursor);
    };
    const auto type = [&](int position, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Captures by copy, because the edit is kept in the table and runs long after these
        // parameters are gone.
        return [=](TextPane& pane) {
            place(pane, position);
            QTest::keyClick(&pane, key, modifiers);
        };
    };
    // Inserting replaces the selection, so equal positions only insert. In `mixed`, 2 to 5 takes
    // out b, the lone CR and c, and leaves the CR LF at 5: "a\ny\r\nd".
    const auto replace = [&](int position, int end, const char* typed) {
        return [=](TextPane& pane) {
            place(pane, position, end);
            pane.insertPlainText(typed);
        };
    };
    std::string everyByte;
    for (int value = 0; value < 256; ++value)
        everyByte += static_cast<char>(value);
    // The length is given because the zero bytes would end the literal early. Here a zero stands
    // between CR and LF, so they must not be taken for one CR LF.
    const std::string utf16 = std::string("\xFF\xFEh\0i\0\r\0\n\0", 10);

    // In "a\nb\rc\r\nd" the blocks a, b, c and d begin at 0, 2, 4 and 6.
    const std::string mixed = "a\nb\rc\r\nd";
    // Shift and Return puts a line separator, not a new block, into a Qt text, and that too has to
    // come out as CR LF. The separators E2 80 A8 and E2 80 A9 that a text brought along keep their
    // bytes.
    const struct {
        std::string Start;
        std::function<void(TextPane&)> Edit;
        std::string Edited;
    } cases[] = {
        {mixed, type(-1, Qt::Key_X), "a\nb\rc\r\ndx"},
        {mixed, type(1, Qt::Key_Return), "a\r\n\nb\rc\r\nd"},
        {mixed, type(-1, Qt::Key_Return, Qt::ShiftModifier), "a\nb\rc\r\nd\r\n"},
        {mixed, type(2, Qt::Key_Backspace), "ab\rc\r\nd"},
        {mixed, type(3, Qt::Key_Delete), "a\nbc\r\nd"},
        {mixed, replace(2, 5, "y"), "a\ny\r\nd"},
        {mixed, replace(0, 0, "p\nq"), "p\r\nqa\nb\rc\r\nd"},
        {mixed, replace(5, 5, "\r\n"), "a\nb\rc\r\n\r\nd"},
        {"a\xE2\x80\xA8"
         "b\xE2\x80\xA9"
         "c",
         type(-1, Qt::Key_X),
         "a\xE2\x80\xA8"
         "b\xE2\x80\xA9"
         "cx"},
        {utf16, type(-1, Qt::Key_X), utf16 + "x"},
        {everyByte, type(-1, Qt::Key_X), everyByte + "x"},
        {everyByte, type(0, Qt::Key_X), "x" + everyByte},
    };
    for (const auto& [start, edit, edited] : cases) {
        TextPane pane;
        pane.SetText(start);
        edit(pane);
        EXPECT_EQ(pane.Text(), edited) << testing::PrintToString(start);
    }
}

TEST(TextPane, AnUpdateShowsTheNewTextWhetherOrNotItOnlyGainedLines) {
    TextPane pane;
    // The steps gain lines, repeat the same text, gain an empty line, change a line in the middle
    // and then get shorter, so both a mere addition and a real replacement are met.
    for (const char* text :
         {"a\n\n", "a\nb\nc\n\n", "a\nb\nc\n\n", "a\nb\nc\n\n\n", "a\nx\nc\nd\n\n", "a\n\n", "a\n"}) {
        const std::string bytes = ReplaceAll(text, "\n", CrLf);
        pane.UpdateText(bytes);
        // An update must not be open to undo: if it were, this would bring back the text before it
        // and the comparisons would fail.
        pane.undo();
        EXPECT_EQ(pane.toPlainText().toStdString(), text);
        EXPECT_EQ(pane.Text(), bytes);
    }
}

TEST(DrawingBox, StretchesItsScaleAndKeepsTheDrawingAcrossResizes) {
    DrawingBox box;
    SetColors(&box, Rgb(255, 255, 255));
    box.resize(200, 100);
    // The origin comes first, then the extent. 2000 units over 200 by 100 pixels make 10 units a
    // pixel across and 20 down, so (500, 500) falls on pixel (150, 75).
    box.SetScale({{-1000, -1000}, Point{2000, 2000}});
    box.Circle({500, 500}, 100, Rgb(255, 0, 0), Fill::Solid);
    box.Circle({1e300, std::nan("")}, 1e300, 0, Fill::Solid);
    // The radius of 100 units is 10 pixels across but would be 5 down if it were stretched too; a
    // red pixel 8 below the centre shows that it is not.
    EXPECT_EQ(box.Image().pixelColor(150, 75 + 8), Qt::red) << "round although the box is not square";
    EXPECT_EQ(box.ToUnits({150 * 15, 75 * 15}), (Point{500, 500}));

    box.resize(400, 400);
    // At 400 by 400 a pixel is 5 units each way, so the centre moves to 1500 / 5 = 300. The shape
    // is drawn again at the new scale, not left at its old pixels.
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(box.BitmapFile()), "BMP").pixelColor(300, 300),
              Qt::red);
    box.Clear();
    EXPECT_EQ(box.Image().pixelColor(300, 300), Qt::white);
}

TEST(DrawingBox, CutsWhatLeavesTheBoxInsteadOfDroppingIt) {
    DrawingBox box;
    SetColors(&box, Rgb(255, 255, 255));
    box.resize(200, 200);
    // With 10 units a pixel, (0, 0) is pixel (100, 100). The disc's left edge at 1e9 + 800 - 1e9 =
    // 800 units falls on column 180, and the top of the outlined circle at -600 on row 40.
    box.SetScale({{-1000, -1000}, Point{2000, 2000}});
    const QColor red(Qt::red);
    const QColor green(Qt::green);
    const QColor white(Qt::white);
    box.Line({0, 0}, {1e12, 0}, Rgb(255, 0, 0));
    box.Line({-1e15, -1e15}, {1e15, 1e15}, Rgb(0, 0, 255));
    box.Line({0, 0}, {std::nan(""), 0}, 0);
    // Ends that are infinite or no number must draw nothing. This line would run down column 100
    // in black, which is why pixel (100, 70) is looked at below.
    box.Line({0, -HUGE_VAL}, {0, 0}, 0);
    box.Circle({1e9 + 800, 0}, 1e9, Rgb(0, 255, 0), Fill::Solid);
    box.Circle({0, 1e9 - 600}, 1e9, Rgb(0, 255, 0), Fill::None);
    box.Text({-1e300, 0}, "gone", 0);
    box.Text({1e300, 1e300}, "gone", 0);

    const QImage image = box.Image();
    EXPECT_EQ(image.pixelColor(150, 100), red) << "a line from the centre to far beyond the right edge";
    EXPECT_EQ(image.pixelColor(150, 99), white);
    EXPECT_EQ(image.pixelColor(150, 101), white);
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::blue)) << "a line from corner to corner, far out";
    EXPECT_EQ(image.pixelColor(190, 100), green) << "a disc far to the right that reaches into the box";
    EXPECT_EQ(image.pixelColor(190, 150), green);
    EXPECT_EQ(image.pixelColor(170, 150), white);
    EXPECT_EQ(image.pixelColor(100, 40), green) << "the top of a huge circle";
    EXPECT_EQ(image.pixelColor(100, 42), white);
    EXPECT_EQ(image.pixelColor(100, 70), white) << "no line of infinite length";

    DrawingBox narrow;
    SetColors(&narrow, Rgb(255, 255, 255));
    narrow.resize(1, 700);
    narrow.SetScale({{-2500, -2500}, Point{5000, 5000}});
    // The square of 1e308 overflows a double, so a cut that works with squared lengths would lose
    // this line. It must still fill all 700 rows of the only column.
    narrow.Line({10, -1e154}, {20, 1e308}, Rgb(0, 0, 255));
    for (int y = 0; y < 700; ++y)
        ASSERT_EQ(narrow.Image().pixelColor(0, y), QColor(Qt::blue)) << "ends of unlike size, at " << y;
}

TEST(DrawingBox, WhatIsDrawnLastShowsHoweverManyShapesCameBefore) {
    DrawingBox box;
    SetColors(&box, Rgb(255, 255, 255));
    box.resize(100, 100);
    box.SetScale({{0, 0}, Point{100, 100}});
    // A hundred thousand shapes in all. The disc comes after the last line through row 50, so the
    // centre ends up red, while column 5 lies outside the disc and stays blue.
    for (int shape = 0; shape < 50'000; ++shape) {
        box.Circle({50, 50}, 20, Rgb(255, 0, 0), Fill::Solid);
        const auto row = static_cast<double>(shape % 100);
        box.Line({0, row}, {100, row}, Rgb(0, 0, 255));
    }
    box.Text({10, 10}, "Label", 0);
    EXPECT_EQ(box.Image().pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(box.Image().pixelColor(5, 80), QColor(Qt::blue));
    box.Line({50, 0}, {50, 100}, Rgb(0, 255, 0));
    EXPECT_EQ(box.Image().pixelColor(50, 50), QColor(Qt::green)) << "over what the image already shows";
    // Counts the black of the label only: qGray weighs pure blue as 255 * 5 / 32 = 39, so the
    // lines below it stay above the limit of 32.
    int inked = 0;
    for (int y = 10; y < 25; ++y) {
        for (int x = 10; x < 40; ++x)
            inked += qGray(box.Image().pixel(x, y)) < 32;
    }
    EXPECT_GT(inked, 10) << "the label over the lines";

    box.Clear();
    box.Circle({20, 20}, 5, Rgb(0, 255, 0), Fill::Solid);
    EXPECT_EQ(box.Image().pixelColor(20, 20), QColor(Qt::green));
    EXPECT_EQ(box.Image().pixelColor(50, 50), QColor(Qt::white));
}

TEST(Layer, LooksLikeThePaintersShapesAndStaysInsideTheImage) {
    // Each pair is a line's two ends, and an ellipse's centre and radii.
    const std::pair<QPointF, QPointF> cases[] = {
        {{20.5, 15.5}, {9.5, 8.3}}, {{3.5, 30.5}, {3.5, 3.5}}, {{58, 39}, {6.2, 6.2}},
        {{-9, -7}, {25, 22}},       {{30, 20}, {900, 800}},    {{-9e5, 9e5}, {2, 2}},
    };
    const QColor ink(250, 120, 10);
    // Draws one shape twice over blue, by the layer and by an antialiasing QPainter, and counts
    // the pixels that differ clearly. Ink and ground lie about 250 apart in red and blue but only
    // 120 in green, so green is allowed half the difference.
    const auto expectAlike = [](const auto& ours, const auto& painters) {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QImage expected = image.copy();
        Layer layer(image.size());
        ours(layer);
        // This painter is a temporary that ends with the statement, so the image is finished
        // before its pixels are read.
        QPainter(&image).drawImage(0, 0, layer.Image());
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painters(painter);
        int unlike = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb a = image.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                unlike += std::abs(qRed(a) - qRed(b)) > 64 || std::abs(qBlue(a) - qBlue(b)) > 64 ||
                          std::abs(qGreen(a) - qGreen(b)) > 32;
            }
        }
        EXPECT_LE(unlike, 6) << "only a line's ends may be cut differently";
    };
    for (const auto& points : cases) {
        const QPointF a = points.first;
        const QPointF b = points.second;
        SCOPED_TRACE(a.x());
        expectAlike([&](Layer& layer) { layer.FillEllipse(a, b, ink.rgb()); },
                    [&](QPainter& painter) {
                        painter.setPen(Qt::NoPen);
                        painter.setBrush(ink);
                        painter.drawEllipse(a, b.x(), b.y());
                    });
        // The same pair now gives two ends. In the last case the ellipse lies wholly outside the
        // image, whereas the line comes in across the corner to (2, 2).
        expectAlike([&](Layer& layer) { layer.StrokeLine(a, b, 2, ink.rgb()); },
                    [&](QPainter& painter) {
                        painter.setPen(QPen(ink, 2));
                        painter.drawLine(a, b);
                    });
    }
}

TEST(Layer, AShapeGoesUnderWhatIsDrawnAndNothingUnderWhatIsCovered) {
    Layer layer({40, 40});
    EXPECT_FALSE(layer.IsCovered({8, 8, 16, 16}));
    layer.FillEllipse({20, 20}, {18, 18}, qRgb(255, 0, 0));
    // The corner (8, 8) is about 17 from the centre, inside the radius of 18, so the disc fills
    // this square; (0, 0) is about 28 away.
    EXPECT_TRUE(layer.IsCovered({8, 8, 16, 16}));
    EXPECT_FALSE(layer.IsCovered({0, 0, 16, 16}));
    EXPECT_TRUE(layer.IsCovered({-900, 30, 10, 10})) << "outside the image";
    // A layer is filled from the front: what comes later only goes where there is still room, the
    // reverse of a painter. At y = 20.5 a line one wide covers exactly row 20.
    layer.StrokeLine({0, 20.5}, {40, 20.5}, 1, qRgb(0, 0, 255));
    EXPECT_EQ(layer.Image().pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(layer.Image().pixel(0, 20), qRgb(0, 0, 255)) << "where the disc leaves room";
    EXPECT_EQ(layer.Image().pixel(0, 0), qRgba(0, 0, 0, 0));
}

TEST(Layer, CountsTheTilesAtItsEdgesAsCoveredInAnImageOfAnySize) {
    for (const QSize size : {QSize(40, 4), QSize(3, 5), QSize(41, 43), QSize(1, 1), QSize(64, 64)}) {
        // Puts both sides into one number for the failure message: 41 by 43 shows as 4143.
        SCOPED_TRACE(size.width() * 100 + size.height());
        const QRectF whole({0, 0}, QSizeF(size));
        Layer drawn(size);
        EXPECT_FALSE(drawn.IsCovered(whole));
        drawn.FillEllipse({size.width() / 2.0, size.height() / 2.0}, {200, 200}, qRgb(255, 0, 0));
        EXPECT_TRUE(drawn.IsCovered(whole)) << "drawn by the layer";

        Layer painted(size);
        QPainter(&painted.Image()).fillRect(whole, Qt::blue);
        // The painter wrote to the image behind the layer's back, so what is covered has to be
        // counted again before it is asked for.
        painted.Recount(whole);
        EXPECT_TRUE(painted.IsCovered(whole)) << "drawn by a painter";
        // A pixel of 0 is fully transparent. In the last corner it also tests the tile that the
        // image's edge cuts short.
        painted.Image().setPixel(size.width() - 1, size.height() - 1, 0);
        painted.Recount(whole);
        EXPECT_FALSE(painted.IsCovered(whole)) << "but for the last pixel";
    }
}

TEST(Layer, CutsALineExactlyAtTheEdgeHoweverFarItsEndsLie) {
    const QRgb ink = qRgb(0, 0, 255);
    const auto expectColumn = [&](Layer& layer, int x) {
        for (int y = 0; y < layer.Image().height(); ++y)
            ASSERT_EQ(layer.Image().pixel(x, y), ink) << y;
    };
    Layer upright({3, 700});
    upright.StrokeLine({1.5, -1e154}, {1.5, 1e308}, 1, ink);
    expectColumn(upright, 1);
    Layer slanted({3, 700});
    // The ends lie 3.4e308 apart, more than a double can hold, so their plain difference would be
    // infinite. Within the image the line stays midway, at x = 1.5, which is column 1.
    slanted.StrokeLine({0.5, -1.7e308}, {2.5, 1.7e308}, 1, ink);
    expectColumn(slanted, 1);
    EXPECT_EQ(qAlpha(slanted.Image().pixel(0, 350)), 0);

    // From corner to corner of the image, with one end in it and the other ten thousand times as far out.
    Layer diagonal({100, 100});
    diagonal.StrokeLine({0.5, 0.5}, {1e6, 1e6}, 1, ink);
    diagonal.StrokeLine({-1e7, -1e7}, {1e154, 1e154}, 1, ink);
    for (const int at : {0, 37, 99})
        EXPECT_EQ(diagonal.Image().pixel(at, at), ink) << at;
    EXPECT_EQ(qAlpha(diagonal.Image().pixel(10, 50)), 0);
}

// With a radius of 0 the outline collapses: {6, 0} about (10, 15) is a line from x = 4 to 16, {0,
// 3} about (15, 5) one from y = 2 to 8, and {0, 0} a dot as wide as the pen.
TEST(Layer, AnOutlineOfNoHeightOrWidthIsALineOrADot) {
    const QRgb ink = qRgb(0, 255, 0);
    Layer layer({20, 20});
    layer.StrokeEllipse({5, 5}, {0, 0}, 2, ink);
    layer.StrokeEllipse({10, 15}, {6, 0}, 2, ink);
    layer.StrokeEllipse({15, 5}, {0, 3}, 2, ink);
    EXPECT_EQ(layer.Image().pixel(5, 5), ink) << "a dot";
    EXPECT_EQ(qAlpha(layer.Image().pixel(5, 8)), 0);
    for (const QPoint at : {QPoint(5, 15), QPoint(14, 15), QPoint(15, 3), QPoint(15, 7)})
        EXPECT_EQ(layer.Image().pixel(at), ink) << at.x() << ',' << at.y();
    EXPECT_EQ(qAlpha(layer.Image().pixel(10, 12)), 0);
    EXPECT_EQ(qAlpha(layer.Image().pixel(15, 10)), 0);
}

TEST(Refresher, WaitsWhileHiddenAndCatchesUpAfterABurst) {
    QWidget pane;
    int state = 0;
    std::vector<int> shown;
    Refresher refresher(&pane, [&] { shown.push_back(state); });
    refresher.MarkStale();
    EXPECT_TRUE(shown.empty());

    // Showing the pane makes up for the refresh held back while it was hidden, at once and only
    // once.
    pane.show();
    EXPECT_EQ(shown.size(), 1U);
    // No events run during this loop, so most of the thousand marks have to merge. The last state
    // must still arrive, though no further mark follows it.
    while (state < 1000) {
        ++state;
        refresher.MarkStale();
    }
    EXPECT_TRUE(support::WaitFor([&] { return shown.back() == 1000; }));
    EXPECT_LT(shown.size(), 100U);
}

TEST(QtHost, ShowsPlainBoxesAndGivesTheAnswer) {
    QtHost host("Title", "/");
    for (const auto& [key, answer] :
         {std::pair(Qt::Key_Return, Answer::No), {Qt::Key_Escape, Answer::Cancel}}) {
        // Set up before ShowBox, which returns only with the answer, so the key has to come from a
        // handler that runs while the box is open. Return takes the default, Escape cancels.
        support::OnNextDialog([key = key](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Title");
            EXPECT_EQ(dynamic_cast<QMessageBox&>(dialog).textFormat(), Qt::PlainText);
            QTest::keyClick(&dialog, key);
            EXPECT_TRUE(support::WaitFor([&] { return !dialog.isVisible(); }));
        });
        EXPECT_EQ(host.ShowBox({.Text = "<b>", .Choices = Buttons::YesNoCancel, .Default = Answer::No}),
                  answer);
    }
}

TEST(QtHost, ABoxFitsTheScreenWithAllItsTextAndButtons) {
    QtHost host("Title", "/");
    // The first text has a word far wider than a box, which must be broken since no sideways
    // scrolling is allowed; the second is too tall and must scroll; the third must not get a
    // needlessly wide box.
    const struct {
        std::string Text;
        bool Scrolls;
    } boxes[] = {{"Load " + std::string(2000, 'n'), false},
                 {Join(std::vector<std::string>(2000, "word"), " "), true},
                 {"short", false}};
    for (const auto& box : boxes) {
        support::OnNextDialog([&](QWidget& dialog) {
            const QRect screen = dialog.screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(dialog.frameGeometry()));
            for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
                EXPECT_TRUE(screen.contains(QRect(button->mapToGlobal(QPoint()), button->size())));
            const auto* shown = dialog.findChild<QTextEdit*>();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->toPlainText().toStdString(), box.Text);
            EXPECT_EQ(shown->horizontalScrollBar()->maximum(), 0);
            EXPECT_EQ(shown->verticalScrollBar()->maximum() > 0, box.Scrolls);
            if (box.Text == "short") {
                EXPECT_LT(dialog.width(), screen.width() / 2);
            }
        });
        host.ShowBox({.Text = box.Text, .Choices = Buttons::YesNo});
    }
}

// However often they are asked for, messages run at a pace; and at once when asked after a pause, also
// after the program has waited for input.
TEST(QtHost, LetsMessagesRunAtItsPaceAndAtOnceAfterAPause) {
    using namespace std::chrono_literals;
    QtHost host("Title", "/");
    bool ran = false;
    // A queued call waits in the event queue even when posted from the same thread, so `ran` turns
    // true only once messages are run.
    const auto post = [&] {
        ran = false;
        QMetaObject::invokeMethod(
            qApp, [&] { ran = true; }, Qt::QueuedConnection);
    };
    post();
    for (const auto start = std::chrono::steady_clock::now();
         !ran && std::chrono::steady_clock::now() < start + 2s;)
        host.RunMessages();
    EXPECT_TRUE(ran);
    for (const bool waited : {false, true}) {
        if (waited) {
            // Gives the wait below something to wake up for; without any event it could block for
            // good.
            QTimer::singleShot(5ms, [] {});
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        post();
        std::this_thread::sleep_for(30ms);
        host.RunMessages();
        EXPECT_TRUE(ran) << waited;
    }
}

// Asked at every step of a loop, messages still run only every few milliseconds; and a step that takes
// long is seen within a few asks, however quick the steps before it were.
TEST(QtHost, RunsMessagesAtItsPaceHoweverOftenAsked) {
    using namespace std::chrono_literals;
    QtHost host("Title", "/");
    int runs = 0;
    // Each message posts the next, so one is always waiting and `runs` tells how often messages
    // were let through. It is a std::function because it has to name itself.
    const std::function<void()> post = [&] {
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                ++runs;
                post();
            },
            Qt::QueuedConnection);
    };
    post();
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < start + 200ms)
        host.RunMessages();
    // Between 5 and 25 runs in 200 ms means one in 8 to 40 ms on average, however many thousand
    // asks were made.
    EXPECT_GE(runs, 5);
    EXPECT_LE(runs, 25);

    // The first ask after slow work runs them, however quick the asks before it were: so a drawing made
    // before it is painted is not painted before a key typed meanwhile is heard.
    for (int round = 0; round < 3; ++round) {
        const auto burst = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() < burst + 5ms)
            host.RunMessages();
        std::this_thread::sleep_for(30ms);
        const int before = runs;
        host.RunMessages();
        EXPECT_GT(runs, before) << "round " << round;
    }
    // The last message has posted another that refers to `post` and `runs`; run by a later test,
    // it would reach for locals that are gone.
    QApplication::removePostedEvents(qApp);
}

// The pace takes no signal, which would cut short the waits of any thread of the program.
TEST(QtHost, PacesWithoutCuttingWaitsShort) {
    QtHost host("Title", "/");
    for (int ask = 0; ask < 1000; ++ask)
        host.RunMessages();
    // Waits 50 ms. A signal handled in that time would make nanosleep return -1 with EINTR.
    timespec wait{0, 50'000'000};
    EXPECT_EQ(::nanosleep(&wait, nullptr), 0) << std::strerror(errno);
}

TEST(QtHost, StartsAProgramWithItsArgumentsUntouched) {
    const support::TempFolder folder;
    // The shell repeats the format for each argument, so the single | expected below proves that
    // one argument arrived, with its spaces, semicolon and dollar sign unexpanded.
    const std::string program = folder.Write("echo", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.out\"\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    QtHost host("Title", "/");

    EXPECT_FALSE(host.ShellOpen(folder.Path("missing"), {}));
    // The file is called echo, so it has to be found without regard to case. The script names its
    // output after its own path, hence echo.out, and runs on its own, hence the wait.
    EXPECT_TRUE(host.ShellOpen(folder.Path("Echo"), {"a b; $HOME"}));
    EXPECT_TRUE(support::WaitFor([&] { return folder.Read("echo.out") == "a b; $HOME|"; }));
}

} // namespace
} // namespace platform
