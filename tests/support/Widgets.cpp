/*
 * Finds controls by name and works them as a user would, with simulated mouse and key events.
 * Enter builds on Type, which builds on KeyClicks, and DoubleClickRow on ClickRow. These calls are
 * synchronous, so one that opens a modal dialog returns only after it closes; OnNextDialog must
 * therefore be called first, and its timer then acts from inside the dialog's event loop.
 */
#include "tests/support/Widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/qt/Encoding.h"
#include "platform/qt/TextPane.h"

namespace support {

using namespace platform;

namespace {

// Only a condition that stays false takes this long.
constexpr int PatienceMilliseconds = 30'000;

QPoint CentreOfRow(QAbstractItemView* list, int row) {
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    // The part of the row outside the viewport is left out, so the point can be clicked even for a
    // row wider than the list.
    return (list->visualRect(index) & list->viewport()->rect()).center();
}

} // namespace

bool WaitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, PatienceMilliseconds);
}

void Activate(QWidget& window) {
    window.activateWindow();
    EXPECT_TRUE(WaitFor([&] { return window.isActiveWindow(); }));
    QApplication::processEvents();
}

std::string TextOf(const QWidget& window, const QString& name) {
    const QWidget* control = Find(window, name);
    // A TextPane gives its own text; other controls are read through a Qt property, and one that
    // lacks it gives "".
    if (const auto* pane = dynamic_cast<const TextPane*>(control))
        return pane->Text();
    return ToBytes(control->property(control->inherits("QComboBox") ? "currentText" : "text").toString());
}

std::vector<std::string> ItemsOf(const QWidget& window, const QString& name) {
    const auto* combo = qobject_cast<QComboBox*>(Find(window, name));
    const QAbstractItemModel* model = combo ? combo->model() : Find<QAbstractItemView>(window, name)->model();
    std::vector<std::string> items(model->rowCount());
    for (int row = 0; row < std::ssize(items); ++row)
        items[row] = ToBytes(model->index(row, 0).data().toString());
    return items;
}

void Click(const QWidget& window, const QString& name) {
    QTest::mouseClick(Find(window, name), Qt::LeftButton);
}

void ClickRow(QAbstractItemView* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CentreOfRow(list, row));
}

void DoubleClickRow(QAbstractItemView* list, int row) {
    ClickRow(list, row);
    // The place is measured again, as the first click may have scrolled the list.
    const QPoint at = CentreOfRow(list, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

void KeyClicks(QWidget* control, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is sent as one character; sent by halves, it would reach the control as
        // two broken ones.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        if (character.front().unicode() < 0x80) {
            QTest::keyClicks(control, character);
            continue;
        }
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // Beyond ASCII the event names no key and carries the character as its text.
            QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, character);
            QApplication::sendEvent(control, &key);
        }
    }
}

void Type(const QWidget& window, const QString& name, const std::string& text) {
    QWidget* control = Find(window, name);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    // Typing replaces the selected text, but with nothing to type the selection has to be deleted.
    if (text.empty())
        QTest::keyClick(control, Qt::Key_Delete);
    KeyClicks(control, ToQString(text));
}

void Enter(const QWidget& window, const std::string& line) {
    Type(window, "cboCommands", line);
    QTest::keyClick(Find(window, "cboCommands"), Qt::Key_Return);
}

void OnNextDialog(std::function<void(QWidget&)> action) {
    auto* watch = new QTimer(qApp);
    // A dialog that is already open is not the next one, so an action can be queued from inside
    // another dialog.
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    QObject::connect(watch, &QTimer::timeout, watch, [watch, before, action = std::move(action)] {
        const QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == before)
            return;
        // The action may run the event loop, where a timer still going would start it a second
        // time.
        watch->stop();
        EXPECT_NO_THROW(action(*dialog));
        // The pointer is null if the action led to the dialog's deletion. One left open is
        // rejected, or the command that opened it would never return.
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    watch->start(1);
}

} // namespace support
