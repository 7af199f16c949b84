/*
 * Sets a text and a progress bar side by side in the status bar, as permanent widgets that share
 * its width two to one.
 */
#include "concepttree/window/StatusBar.h"

#include <QLabel>
#include <QProgressBar>

#include "concepttree/window/Forms.h"
#include "platform/qt/Controls.h"

namespace concepttree {

using namespace platform;

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent),
      lblStatus(MakeField(this, "lblStatus")),
      prgMain(Make<QProgressBar>(this, "prgMain")) {
    setObjectName("staMain");
    setSizeGripEnabled(false);
    // Without a size grip the bar would touch the window's edge.
    const int margin = fontMetrics().averageCharWidth();
    lblStatus->setIndent(margin);
    setContentsMargins(0, 0, margin, 0);
    prgMain->setTextVisible(false);
    addPermanentWidget(lblStatus, 2);
    addPermanentWidget(prgMain, 1);
    Rest();
}

void StatusBar::ShowText(const QString& text) {
    lblStatus->setText(text);
    // Setting the text only schedules a paint, which would wait for the event loop.
    lblStatus->repaint();
}

void StatusBar::ShowProgress(size_t value, size_t max) {
    // The maximum goes first, because the bar ignores a value beyond its range: going from 50 of
    // 100 to 150 of 200, the 150 would be lost.
    prgMain->setMaximum(static_cast<int>(max));
    prgMain->setValue(static_cast<int>(value));
}

void StatusBar::ShowIdle() {
    ShowText("Done (Idle)");
}

void StatusBar::Rest() {
    ShowIdle();
    ShowProgress(1, 1);
}

} // namespace concepttree
