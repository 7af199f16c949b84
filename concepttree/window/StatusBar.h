#pragma once

#include <QStatusBar>

class QLabel;
class QProgressBar;

namespace concepttree {

// The text of the operation in progress, and its progress bar. Both show a change at once, even in an
// operation that lets no messages run.
class StatusBar : public QStatusBar {
public:
    explicit StatusBar(QWidget* parent);

    void ShowText(const QString& text);
    void ShowProgress(size_t value, size_t max);

    // The idle text; Rest also puts the bar at 1 of 1.
    void ShowIdle();
    void Rest();

private:
    QLabel* const lblStatus;
    QProgressBar* const prgMain;
};

} // namespace concepttree
