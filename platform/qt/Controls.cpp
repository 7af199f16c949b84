/*
 * Gives controls a look that does not depend on the desktop: a font sized in twips, colours set
 * through the palette, and labels and buttons made by Make with their parent and object name.
 */
#include "platform/qt/Controls.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/Encoding.h"
#include "platform/qt/Twips.h"

namespace platform {
namespace {

constexpr int TwipsPerPoint = 20;

// The first family installed wins. The last resort is not looked up; Qt finds a substitute for it,
// guided by the style hint.
QString SansFamily() {
    for (const char* family : {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial"}) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return "Helvetica";
}

} // namespace

QFont SansFont(double points, QFont::Weight weight) {
    // Looked up once, at the first call, which must come after the application object exists.
    static const QString family = SansFamily();
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    // 9.75 points are 195 twips, which are then turned to pixels.
    font.setPixelSize(ToPixels(points * TwipsPerPoint));
    font.setWeight(weight);
    return font;
}

QColor ToQColor(Color color) {
    return {static_cast<int>(color & 0xFF), static_cast<int>(color >> 8 & 0xFF),
            static_cast<int>(color >> 16 & 0xFF)};
}

void SetColors(QWidget* widget, Color background, Color text) {
    // Changed as a copy, so the roles not named here keep their colours.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(background));
    palette.setColor(QPalette::Base, ToQColor(background));
    palette.setColor(QPalette::WindowText, ToQColor(text));
    palette.setColor(QPalette::Text, ToQColor(text));
    widget->setPalette(palette);
    // Without this a plain widget would not paint its Window colour and its parent would show
    // through.
    widget->setAutoFillBackground(true);
}

QString IndexedName(const QString& name, int index) {
    return QString("%1(%2)").arg(name).arg(index);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, std::string_view text, const QFont& font) {
    auto* label = Make<QLabel>(parent, name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setText(ToQString(text));
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, std::string_view caption) {
    auto* button = Make<QPushButton>(parent, name);
    button->setText(ToQString(caption));
    // In a dialog, Enter would otherwise press a button that merely has the focus.
    button->setAutoDefault(false);
    return button;
}

} // namespace platform
