#include "platform/qt/TextPane.h"

#include <QScrollBar>

#include "platform/base/Error.h"
#include "platform/base/ScopedValue.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Encoding.h"

namespace platform {
namespace {

constexpr int DefaultTabStop = 32; // dialog units

double DialogUnit(const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance('n') / 4;
}

} // namespace

TextPane::TextPane(QWidget* parent) : QPlainTextEdit(parent) {
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    setFont(SansFont(NormalPoints));
    setTabStopDistance(DefaultTabStop * DialogUnit(font()));
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (mFilling)
            return;
        mUnedited.reset();
        CarryOn(Edited);
    });
}

std::string TextPane::Text() const {
    if (mUnedited)
        return *mUnedited;
    // Unlike toPlainText, the raw text keeps no-break spaces.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, "\r\n").replace(QChar::LineSeparator, "\r\n");
    return ToBytes(text);
}

void TextPane::SetText(std::string bytes) {
    if (mUnedited == bytes)
        return;
    const ScopedValue filling(mFilling, true);
    setPlainText(ToQLines(bytes));
    mUnedited = std::move(bytes);
}

void TextPane::UpdateText(std::string bytes) {
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    SetText(std::move(bytes));
    horizontalScrollBar()->setValue(scrolled.x());
    verticalScrollBar()->setValue(scrolled.y());
}

void TextPane::AppendText(std::string_view bytes) {
    const ScopedValue filling(mFilling, true);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(ToQLines(bytes));
    document()->clearUndoRedoStacks();
    if (mUnedited)
        *mUnedited += bytes;
}

void TextPane::SetTabStops(const std::vector<int>& stops) {
    QList<qreal> positions;
    for (const int stop : stops)
        positions.append(stop * DialogUnit(font()));
    QTextOption option = document()->defaultTextOption();
    option.setTabArray(positions);
    const ScopedValue filling(mFilling, true);
    document()->setDefaultTextOption(option);
}

} // namespace platform
