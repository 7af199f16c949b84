#pragma once

#include <string_view>

#include "platform/qt/Panel.h"

class QLabel;

namespace platform {
class TextPane;
}

namespace kit {

struct CaptionOptions {
    const char* Name = "";
    std::string_view Text;
    int Left = 0;   // twips
    int Height = 0; // twips; 0: as high as its text
};

// A bold caption over one control that takes the rest of the pane.
class CaptionedPane : public platform::Panel {
public:
    CaptionedPane(QWidget* parent, const QString& name, const CaptionOptions& caption);

    void SetCaption(std::string_view text);

    // `body` is a child of this pane.
    void SetBody(QWidget* body);

    // Makes a text pane and takes it as the body.
    platform::TextPane* AddText(const QString& name);

    QLabel* const lblCaption;

private:
    void Layout();

    CaptionOptions mCaption;
    QWidget* mBody = nullptr;
    platform::Subscriptions mSubscriptions;
};

} // namespace kit
