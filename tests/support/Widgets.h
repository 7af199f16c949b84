#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QWidget>

class QAbstractItemView;

// Drives real widgets, found by their object names, as a user would.
namespace support {

template <typename Control = QWidget>
Control* Find(const QWidget& window, const QString& name) {
    if (auto* control = dynamic_cast<Control*>(window.findChild<QWidget*>(name)))
        return control;
    throw std::logic_error("no such control: " + name.toStdString());
}

// Lets messages run until the condition holds; false when it does not within some seconds.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition);

// Waits until a shown window is the active one and has handled its pending messages.
void Activate(QWidget& window);

// What a label, button, line, combo box or text pane shows.
std::string TextOf(const QWidget& window, const QString& name);

// The entries of a combo box or the top rows of a list.
std::vector<std::string> ItemsOf(const QWidget& window, const QString& name);

void Click(const QWidget& window, const QString& name);
void ClickRow(QAbstractItemView* list, int row);
void DoubleClickRow(QAbstractItemView* list, int row);

// As QTest::keyClicks, for any characters, as a keyboard layout that has them would.
void KeyClicks(QWidget* control, const QString& text);

// Types over the control's whole text.
void Type(const QWidget& window, const QString& name, const std::string& text);

// Types the line into the command line and presses Enter.
void Enter(const QWidget& window, const std::string& line);

// Runs `action` on the next modal dialog that opens, and cancels the dialog if the action leaves it open.
void OnNextDialog(std::function<void(QWidget& dialog)> action);

} // namespace support
