#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <QBoxLayout>

#include "platform/base/Host.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class TextPane;
}

// What the builder's windows share: short ways to lay out their controls, and their messages and stamps.
namespace concepttree {

// A control or a nested layout in a row or column. Those with a stretch share the spare room.
struct Cell {
    Cell(QWidget* widget, int stretch = 0) : Widget(widget), Stretch(stretch) {}
    Cell(QLayout* layout, int stretch = 0) : Layout(layout), Stretch(stretch) {}
    Cell() = default;

    QWidget* Widget = nullptr;
    QLayout* Layout = nullptr;
    int Stretch = 1;
};
inline const Cell Spring;

QBoxLayout* Row(std::initializer_list<Cell> cells);
QBoxLayout* Column(std::initializer_list<Cell> cells);
QGroupBox* Group(const QString& title, QLayout* content);

// A label that the program fills. However long its text, it takes no more room than it is given.
QLabel* MakeField(QWidget* parent, const QString& name);
void SetCaption(QLabel* label, std::string_view text);

QLabel* MakeCaption(QWidget* parent, std::string_view text);
QLabel* MakeTitle(QWidget* parent, std::string_view text);
QPushButton* MakeTipButton(QWidget* parent, const QString& name, std::string_view caption,
                           const QString& tip);
platform::TextPane* MakeDescriptionBox(QWidget* parent);

// Lays the window out and gives it a fixed tool-window border.
void MakeToolWindow(QWidget* window, const QString& caption, QLayout* content, QSize size);

void ShowFailure(platform::Host& host, std::string_view what, std::string_view reasons);

// Now, as the system writes times and short dates.
struct Stamp {
    std::string Time;
    std::string Date;

    static Stamp Now();
    std::string Text() const { return Time + ' ' + Date; }
};

} // namespace concepttree
