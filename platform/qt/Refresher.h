#pragma once

#include <functional>

#include <QDeadlineTimer>
#include <QTimer>

class QWidget;

namespace platform {

// Paces the refilling of a costly pane while a loop keeps changing what it shows: a few times a second at
// most, less often the longer a refill takes, and not at all while the pane is hidden. The pane always
// catches up by itself. The refill reads the state of its own moment; its failure goes no further.
class Refresher : public QObject {
public:
    Refresher(QWidget* pane, std::function<void()> refill);

    // Refills at once when the pane is on show and the last refill is long enough ago, else later.
    void MarkStale();

    // Refills now if the pane is stale.
    void CatchUp();

    // Forgets that the pane is stale: it has been filled by other means.
    void Cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* mPane;
    std::function<void()> mRefill;
    QTimer mTimer;
    QDeadlineTimer mRest;
    bool mStale = false;
};

} // namespace platform
