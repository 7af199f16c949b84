#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QPlainTextEdit>

#include "platform/base/Event.h"

namespace platform {

// A borderless multi-line text with both scroll bars that holds bytes. A text that nobody edited comes back
// exactly as it was set; an edited one as UTF-8 with CR LF line ends.
class TextPane : public QPlainTextEdit {
public:
    explicit TextPane(QWidget* parent = nullptr);

    std::string Text() const;
    void SetText(std::string bytes);

    // As SetText, but the view stays scrolled where it is: for a newer state of the same content. Where
    // lines were only added before an empty last line, the others are not laid out again.
    void UpdateText(std::string bytes);

    // Costs only as much as the addition is long.
    void AppendText(std::string_view bytes);

    // In dialog units, quarters of the font's average character width.
    void SetTabStops(const std::vector<int>& stops);

    // The user changed the text; the three setters above do not raise it. A handler's failure goes no
    // further.
    Event<> Edited;

private:
    void InsertNearEnd(std::string_view bytes, int charactersBehind);

    std::optional<std::string> mUnedited = std::string();
    bool mFilling = false;
};

} // namespace platform
