#include "kit/window/CaptionedPane.h"

#include <QLabel>

#include "platform/qt/Controls.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/TextPane.h"
#include "platform/qt/Twips.h"

namespace kit {

using namespace platform;

CaptionedPane::CaptionedPane(QWidget* parent, const QString& name, const CaptionOptions& caption)
    : Panel(parent),
      lblCaption(MakeLabel(this, caption.Name, caption.Text, SansFont(NormalPoints, QFont::Bold))),
      mCaption(caption) {
    setObjectName(name);
    mSubscriptions.On(Resized, [this] { Layout(); });
}

void CaptionedPane::SetCaption(std::string_view text) {
    lblCaption->setText(ToQString(text));
}

void CaptionedPane::SetBody(QWidget* body) {
    mBody = body;
    Layout();
}

TextPane* CaptionedPane::AddText(const QString& name) {
    auto* text = Make<TextPane>(this, name);
    SetBody(text);
    return text;
}

void CaptionedPane::Layout() {
    const double top = mCaption.Height > 0 ? mCaption.Height : ToTwips(lblCaption->sizeHint().height());
    Place(lblCaption, mCaption.Left, 0, InnerWidth(this), top);
    if (mBody)
        Place(mBody, 0, top, InnerWidth(this), InnerHeight(this) - top);
}

} // namespace kit
