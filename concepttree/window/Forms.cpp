/*
 * Builds the controls, layouts and messages that several windows share. Row and Column both go
 * through Line, which turns each cell into a control, a nested layout or an empty stretch. Fields,
 * captions and titles are the same kind of label and differ in font, name and size policy.
 * Stamp::Now adapts the system's own formats, so that a time has no zone and a date has its full
 * year.
 */
#include "concepttree/window/Forms.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>

#include "platform/base/Text.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/TextPane.h"

namespace concepttree {

using namespace platform;

namespace {

QBoxLayout* Line(QBoxLayout::Direction direction, std::initializer_list<Cell> cells) {
    auto* line = new QBoxLayout(direction);
    for (const Cell& cell : cells) {
        // A cell with neither control nor layout, such as Spring, becomes empty space that
        // stretches.
        if (cell.Widget)
            line->addWidget(cell.Widget, cell.Stretch);
        else if (cell.Layout)
            line->addLayout(cell.Layout, cell.Stretch);
        else
            line->addStretch(cell.Stretch);
    }
    return line;
}

} // namespace

QBoxLayout* Row(std::initializer_list<Cell> cells) {
    return Line(QBoxLayout::LeftToRight, cells);
}

QBoxLayout* Column(std::initializer_list<Cell> cells) {
    return Line(QBoxLayout::TopToBottom, cells);
}

QGroupBox* Group(const QString& title, QLayout* content) {
    auto* group = new QGroupBox(title);
    group->setLayout(content);
    return group;
}

QLabel* MakeField(QWidget* parent, const QString& name) {
    QLabel* label = MakeLabel(parent, name, "", SansFont(NormalPoints));
    // The layout disregards the width of the text, so a long one cannot widen the window; the
    // field gets its width from its stretch or its column.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

void SetCaption(QLabel* label, std::string_view text) {
    label->setText(ToQString(text));
}

QLabel* MakeCaption(QWidget* parent, std::string_view text) {
    return MakeLabel(parent, {}, text, SansFont(NormalPoints));
}

QLabel* MakeTitle(QWidget* parent, std::string_view text) {
    return MakeLabel(parent, {}, text, SansFont(NormalPoints, QFont::Bold));
}

QPushButton* MakeTipButton(QWidget* parent, const QString& name, std::string_view caption,
                           const QString& tip) {
    QPushButton* button = MakeButton(parent, name, caption);
    button->setToolTip(tip);
    return button;
}

TextPane* MakeDescriptionBox(QWidget* parent) {
    auto* box = Make<TextPane>(parent, "txtProjDesc");
    box->setFrameShape(QFrame::StyledPanel);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

void MakeToolWindow(QWidget* window, const QString& caption, QLayout* content, QSize size) {
    window->setWindowTitle(caption);
    // This replaces all window flags, and the toolkit hides a visible window when they change, so
    // call it before the window is shown.
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    window->setLayout(content);
    // The hint comes from the layout, which must be set by now. The given size is a lower bound in
    // each direction: 400 by 300 with a hint of 420 by 280 gives 420 by 300.
    window->setFixedSize(size.expandedTo(window->minimumSizeHint()));
}

void ShowFailure(Host& host, std::string_view what, std::string_view reasons) {
    host.ShowBox(
        {.Text = Concat(what, CrLf, CrLf, reasons), .Symbol = Icon::Warning, .Title = "HALVET Error"});
}

// The toolkit's short time has no seconds and its long one a zone; its short date may drop the century.
Stamp Stamp::Now() {
    const QLocale locale = QLocale::system();
    // The pattern takes the zone out with its brackets and the blanks before it: "h:mm:ss AP t"
    // becomes "h:mm:ss AP".
    const QString time =
        locale.timeFormat(QLocale::LongFormat).remove(QRegularExpression(R"(\s*[(\[]?t+[)\]]?)"));
    // Any run of y becomes four: "M/d/yy" turns into "M/d/yyyy", and a format that has four stays
    // as it is.
    const QString date = locale.dateFormat(QLocale::ShortFormat).replace(QRegularExpression("y+"), "yyyy");
    // Time and date come from one reading of the clock, so they cannot fall on two sides of
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return {ToBytes(locale.toString(now.time(), time).trimmed()), ToBytes(locale.toString(now.date(), date))};
}

} // namespace concepttree
