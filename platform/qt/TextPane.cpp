#include "platform/qt/TextPane.h"

#include <algorithm>

#include <QScrollBar>

#include "platform/base/Error.h"
#include "platform/base/ScopedValue.h"
#include "platform/base/Text.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Encoding.h"

namespace platform {
namespace {

constexpr int DefaultTabStop = 32; // dialog units

// The toolkit drops it as it reads UTF-8, so the pane keeps it apart and puts it back in front.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

double DialogUnit(const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance('n') / 4;
}

// The lines that `newer` has before the empty line which ends both texts, if that is all the difference.
std::optional<std::string_view> LinesGained(std::string_view older, std::string_view newer) {
    constexpr std::string_view EmptyLastLine = "\r\n\r\n";
    if (!older.ends_with(EmptyLastLine) || !newer.ends_with(EmptyLastLine))
        return std::nullopt;
    older.remove_suffix(CrLf.size());
    newer.remove_suffix(CrLf.size());
    return newer.starts_with(older) ? std::optional(newer.substr(older.size())) : std::nullopt;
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
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int /*removed*/, int added) {
                if (!mFilling)
                    NoteTyped(position, added);
            });
}

std::string TextPane::Text() const {
    if (mUnedited)
        return *mUnedited;
    // Unlike toPlainText, the raw text keeps no-break spaces.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    std::string typed = EncodeTyped(ReplaceAll(ToBytes(text), "\n", CrLf), mEncoding);
    return mMarked ? Concat(ByteOrderMark, typed) : typed;
}

void TextPane::SetText(std::string bytes) {
    if (mUnedited == bytes)
        return;
    const ScopedValue filling(mFilling, true);
    setPlainText(ToQLines(bytes));
    Hold(std::move(bytes));
}

void TextPane::UpdateText(std::string bytes) {
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (const auto lines = mUnedited ? LinesGained(*mUnedited, bytes) : std::nullopt) {
        InsertNearEnd(*lines, 1);
        Hold(std::move(bytes));
    } else {
        SetText(std::move(bytes));
    }
    horizontalScrollBar()->setValue(scrolled.x());
    verticalScrollBar()->setValue(scrolled.y());
}

void TextPane::AppendTyped(std::string_view typed) {
    InsertNearEnd(typed, 0);
    if (!mUnedited) {
        if (!Utf8ToWindows1252(typed))
            mEncoding = Encoding::Utf8;
        return;
    }
    TypedAddition addition = AddTyped(*mUnedited, typed);
    if (addition.Rewrites)
        Hold(std::move(addition.Bytes));
    else
        *mUnedited += addition.Bytes;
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

void TextPane::InsertNearEnd(std::string_view bytes, int charactersBehind) {
    const ScopedValue filling(mFilling, true);
    QTextCursor place(document());
    place.setPosition(document()->characterCount() - 1 - charactersBehind);
    setUndoRedoEnabled(false); // also forgets the earlier steps
    place.insertText(ToQLines(bytes));
    setUndoRedoEnabled(true);
}

void TextPane::Hold(std::string bytes) {
    mEncoding = EncodingOf(bytes);
    mMarked = mEncoding == Encoding::Utf8 && bytes.starts_with(ByteOrderMark);
    mUnedited = std::move(bytes);
}

void TextPane::NoteTyped(int position, int length) {
    if (mEncoding != Encoding::Windows1252 || length <= 0)
        return;
    QTextCursor typed(document());
    typed.setPosition(position);
    typed.setPosition(std::min(position + length, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    QString text = typed.selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    if (!Utf8ToWindows1252(ToBytes(text)))
        mEncoding = Encoding::Utf8;
}

} // namespace platform
