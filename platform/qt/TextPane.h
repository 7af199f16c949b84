#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QPlainTextEdit>

#include "platform/base/Event.h"
#include "platform/base/TextEncoding.h"

namespace platform {

// A borderless multi-line text with both scroll bars that holds bytes. A text that nobody edited comes back
// exactly as it was set; an edited one in the encoding it was shown in (TextEncoding.h), with the byte-order
// mark that it began with, and with each line end as the text had it: CR LF, a lone LF or a lone CR. A line
// end typed or pasted is CR LF. Once it has held a character that Windows-1252 lacks, it is UTF-8 for good.
class TextPane : public QPlainTextEdit {
public:
    explicit TextPane(QWidget* parent = nullptr);

    std::string Text() const;
    void SetText(std::string bytes);

    // As SetText, but the view stays scrolled where it is: for a newer state of the same content. Where
    // lines were only added before an empty last line, the others are not laid out again.
    void UpdateText(std::string bytes);

    // Adds typed text (UTF-8) at the end, as a file that the pane shows would take it (AddTyped). Costs
    // only as much as the addition is long.
    void AppendTyped(std::string_view typed);

    // In dialog units, quarters of the font's average character width.
    void SetTabStops(const std::vector<int>& stops);

    // The user changed the text; the three setters above do not raise it. A handler's failure goes no
    // further.
    Event<> Edited;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What one break between two of the document's blocks was in the text: the toolkit takes each of them
    // for a new block.
    enum class LineEnd : unsigned char { CrThenLf, Lf, Cr, ParagraphSeparator, FrameStart, FrameEnd };
    static std::vector<LineEnd> LineEndsOf(const QString& text);
    static QStringView CharactersOf(LineEnd end);

    void InsertNearEnd(std::string_view bytes, int charactersBehind);
    void Hold(std::string bytes);
    void NoteEdit(int position, int removed, int added);
    void NoteTyped(int position, int length);

    std::optional<std::string> mUnedited = std::string();
    std::vector<LineEnd> mLineEnds;      // one for each break between blocks, in order
    Encoding mEncoding = Encoding::Utf8; // of an edited text
    bool mMarked = false;                // the text begins with a byte-order mark, which is not shown
    bool mFilling = false;
};

} // namespace platform
