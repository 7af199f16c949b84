#pragma once

#include <QMessageBox>

class QTextEdit;

namespace platform {

// A message box that fits the free area of its screen. It is as wide as its text and its title need, and
// never wider than that area: the text wraps, a word longer than a line breaks where the line ends, and a
// text taller than the area scrolls, so that every button stays in view. The text is plain.
class MessageBox : public QMessageBox {
public:
    explicit MessageBox(QWidget* owner) : QMessageBox(owner) {}

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The box's own label cannot break a word, so a text view stands in for it once the box is made up.
    void TakeOverText();

    // After the toolkit's own sizing, which knows no limit but a guess at the screen.
    void FitToScreen();
    void PlaceOnScreen();

    QTextEdit* mText = nullptr;
    QSize mFitted;
};

} // namespace platform
