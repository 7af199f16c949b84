#pragma once

#include <string_view>

#include <QColor>
#include <QFont>
#include <QString>

#include "platform/base/Surface.h"

class QLabel;
class QPushButton;
class QWidget;

// The workbench's look, and short ways to make its controls.
namespace platform {

inline constexpr double SmallPoints = 8.25;
inline constexpr double NormalPoints = 9.75;

// MS Sans Serif, or a sans font of like width. Its size is fixed in twips, as the layouts are.
QFont SansFont(double points, QFont::Weight weight = QFont::Normal);

QColor ToQColor(Color color);

// Gives the widget, and those in it, fixed colours under any desktop palette.
void SetColors(QWidget* widget, Color background, Color text = Rgb(0, 0, 0));

// The object name of one of several like controls: "picHorz(1)".
QString IndexedName(const QString& name, int index);

// A control owned by `parent`, with `name` as its object name.
template <typename Control>
Control* Make(QWidget* parent, const QString& name) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    return control;
}

// The label shows its text as it stands, never as markup.
QLabel* MakeLabel(QWidget* parent, const QString& name, std::string_view text, const QFont& font);
QPushButton* MakeButton(QWidget* parent, const QString& name, std::string_view caption);

} // namespace platform
