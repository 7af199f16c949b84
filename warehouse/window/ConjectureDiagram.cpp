/*
 * Shows the conjecture as labels over painted lines, a circle and arrows. Changes come in through
 * ShowColumns, which updates both Column records, shows or hides the relation label and asks for a
 * repaint; paintEvent then draws from the flags left there. Positions are in twips, turned into
 * pixels by the painter's scale for the shapes and by ToPixels for the labels.
 */
#include "warehouse/window/ConjectureDiagram.h"

#include <QLabel>
#include <QPainter>

#include "platform/base/Text.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Twips.h"

namespace warehouse {

using namespace platform;

namespace {

// In twips.
constexpr int ALabelLeft = 1020;
constexpr QLineF Line1(3600, 2160, 1200, 1320);
constexpr QLineF Line2(3600, 2400, 1200, 3360);
constexpr QLineF ArrowTips[] = {{795, 1380, 1195, 1380}, {795, 3315, 1235, 3315}};
constexpr QRectF Arc(660, 840, 3015, 3015);
// The pen is scaled down with the drawing, so a width of 2 pixels has to be given in twips.
constexpr double LineWidth = ToTwips(2);

constexpr double RelationPoints = 18;

} // namespace

ConjectureDiagram::ConjectureDiagram(QWidget* parent)
    : QWidget(parent), lblR(MakeLabel(this, "lblR", " r ", SansFont(RelationPoints, QFont::Bold))) {
    setObjectName("picConjecture");
    Place(lblR, 240, 2160, 375, 495);

    QLabel* caption =
        MakeLabel(this, IndexedName("lblConjecture", 0), "Conjecture", SansFont(NormalPoints, QFont::Bold));
    caption->setGeometry({{ToPixels(60), 0}, caption->sizeHint()});

    mB.Labels = {AddColumnLabel(3, 3420, 2145)};
    mA.Labels = {AddColumnLabel(2, ALabelLeft, 3120), AddColumnLabel(1, ALabelLeft, 1260)};
    // Has to follow the making of the labels, as it gives them their first text and size.
    ShowColumns({}, -1, -1);
}

void ConjectureDiagram::ShowColumns(const std::vector<std::string>& headers, int columnA, int columnB) {
    mA.Show(headers, columnA);
    mB.Show(headers, columnB);
    mLinesShown |= mA.IsSet;
    lblR->setVisible(mA.IsSet && mB.IsSet);
    update();
}

std::string ConjectureDiagram::Phrase() const {
    // Columns named Id and Name give "Id is A" and "Name is B" on two lines; a column that is not
    // set adds nothing.
    return (mA.IsSet ? Concat(mA.Name, " is A", CrLf) : "") + (mB.IsSet ? mB.Name + " is B" : "");
}

void ConjectureDiagram::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    painter.setPen(QPen(palette().color(QPalette::WindowText), LineWidth));
    if (mLinesShown) {
        painter.drawLine(Line1);
        painter.drawLine(Line2);
    }
    if (mA.IsSet && mB.IsSet) {
        // Of the circle and the arrows only what lies left of the A labels shows.
        painter.setClipRect(QRectF(0, 0, ALabelLeft, Arc.bottom()));
        // The circle spans 660 to 3675 across and the clip ends at 1020, which leaves a bow at its
        // left; the arrow lines, which start at 795, are cut there too. The clip is set after the
        // two long lines, which need the full width.
        painter.drawEllipse(Arc);
        painter.drawLines(ArrowTips, std::size(ArrowTips));
    }
}

void ConjectureDiagram::Column::Show(const std::vector<std::string>& headers, int column) {
    // With three headers, column 2 takes the last name, column 5 counts as set but keeps the
    // former name, and -1 brings back Unset.
    IsSet = column >= 0;
    if (!IsSet)
        Name = Unset;
    else if (column < std::ssize(headers))
        Name = headers[column];
    for (QLabel* label : Labels) {
        label->setText(ToQString(Name));
        // Fits the box to the new name; its top left corner stays where AddColumnLabel put it.
        label->adjustSize();
    }
}

QLabel* ConjectureDiagram::AddColumnLabel(int index, int left, int top) {
    QLabel* label =
        MakeLabel(this, IndexedName("lblConjecture", index), "", SansFont(NormalPoints, QFont::Bold));
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(1);
    SetColors(label, Rgb(255, 255, 255));
    label->move(ToPixels(left), ToPixels(top));
    return label;
}

} // namespace warehouse
