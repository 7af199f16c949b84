#include "platform/qt/TextPane.h"

#include <algorithm>

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>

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

// What the toolkit takes for the end of a block as it reads a text in.
constexpr char16_t FrameStartMark = 0xFDD0;
constexpr char16_t FrameEndMark = 0xFDD1;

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
    // Raised before textChanged, so that a handler of Edited reads the line ends as they now are.
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int removed, int added) {
        if (mFilling)
            return;
        NoteEdit(position, removed, added);
        NoteTyped(position, added);
    });
}

std::string TextPane::Text() const {
    if (mUnedited)
        return *mUnedited;
    // Unlike toPlainText, the raw text keeps no-break spaces. It has one paragraph separator a break.
    const QString raw = document()->toRawText();
    QString text;
    text.reserve(raw.size() + static_cast<qsizetype>(mLineEnds.size()));
    size_t lineEnd = 0;
    for (qsizetype at = 0;; ++at) {
        const qsizetype next = raw.indexOf(QChar::ParagraphSeparator, at);
        text += QStringView(raw).sliced(at, (next < 0 ? raw.size() : next) - at);
        if (next < 0)
            break;
        at = next;
        text += CharactersOf(lineEnd < mLineEnds.size() ? mLineEnds[lineEnd] : LineEnd::CrThenLf);
        ++lineEnd;
    }
    std::string typed = EncodeTyped(ToBytes(text), mEncoding);
    return mMarked ? Concat(ByteOrderMark, typed) : typed;
}

void TextPane::SetText(std::string bytes) {
    if (mUnedited == bytes)
        return;
    const ScopedValue filling(mFilling, true);
    const QString text = ToQString(bytes);
    mLineEnds = LineEndsOf(text);
    setPlainText(text);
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

void TextPane::keyPressEvent(QKeyEvent* event) {
    // The toolkit makes Shift+Enter a line separator within the block, which would be saved as that
    // character; it is a line end like Enter.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers().testFlag(Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
                        event->isAutoRepeat(), static_cast<ushort>(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

QStringView TextPane::CharactersOf(LineEnd end) {
    static constexpr char16_t Characters[][3] = {
        u"\r\n", u"\n", u"\r", {QChar::ParagraphSeparator}, {FrameStartMark}, {FrameEndMark}};
    return Characters[static_cast<size_t>(end)];
}

// As the toolkit reads a text in: CR LF is one break, and so is each of the others alone.
std::vector<TextPane::LineEnd> TextPane::LineEndsOf(const QString& text) {
    std::vector<LineEnd> ends;
    for (qsizetype at = 0; at < text.size(); ++at) {
        switch (text[at].unicode()) {
        case u'\r':
            if (at + 1 < text.size() && text[at + 1] == u'\n') {
                ends.push_back(LineEnd::CrThenLf);
                ++at;
            } else {
                ends.push_back(LineEnd::Cr);
            }
            break;
        case u'\n':
            ends.push_back(LineEnd::Lf);
            break;
        case QChar::ParagraphSeparator:
            ends.push_back(LineEnd::ParagraphSeparator);
            break;
        case FrameStartMark:
            ends.push_back(LineEnd::FrameStart);
            break;
        case FrameEndMark:
            ends.push_back(LineEnd::FrameEnd);
            break;
        default:
            break;
        }
    }
    return ends;
}

void TextPane::InsertNearEnd(std::string_view bytes, int charactersBehind) {
    const ScopedValue filling(mFilling, true);
    const QString text = ToQString(bytes);
    const int position = document()->characterCount() - 1 - charactersBehind;
    const std::vector<LineEnd> ends = LineEndsOf(text);
    const auto before = static_cast<std::ptrdiff_t>(document()->findBlock(position).blockNumber());
    mLineEnds.insert(mLineEnds.begin() + std::min(before, std::ssize(mLineEnds)), ends.begin(), ends.end());
    QTextCursor place(document());
    place.setPosition(position);
    setUndoRedoEnabled(false); // also forgets the earlier steps
    place.insertText(text);
    setUndoRedoEnabled(true);
}

void TextPane::Hold(std::string bytes) {
    mEncoding = EncodingOf(bytes);
    mMarked = mEncoding == Encoding::Utf8 && bytes.starts_with(ByteOrderMark);
    mUnedited = std::move(bytes);
}

// The breaks before the change stay as they were and those after it follow them; what was removed took its
// own, and each break that came in was typed or pasted.
void TextPane::NoteEdit(int position, int /*removed*/, int added) {
    const QTextDocument& text = *document();
    const auto first = static_cast<std::ptrdiff_t>(text.findBlock(position).blockNumber());
    const int end = std::min(position + added, text.characterCount() - 1);
    const auto typed = static_cast<std::ptrdiff_t>(text.findBlock(end).blockNumber()) - first;
    const std::ptrdiff_t breaks = text.blockCount() - 1;
    const std::ptrdiff_t gone = std::ssize(mLineEnds) - breaks + typed;
    if (first < 0 || typed < 0 || gone < 0 || first + gone > std::ssize(mLineEnds)) {
        mLineEnds.resize(static_cast<size_t>(std::max<std::ptrdiff_t>(breaks, 0)), LineEnd::CrThenLf);
        return;
    }
    const auto at = mLineEnds.erase(mLineEnds.begin() + first, mLineEnds.begin() + first + gone);
    mLineEnds.insert(at, static_cast<size_t>(typed), LineEnd::CrThenLf);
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
