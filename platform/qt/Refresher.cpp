/*
 * Puts off costly refills. MarkStale records that one is due and either runs CatchUp or leaves it
 * to a single-shot timer; CatchUp refills and then sets the rest that the next mark must respect.
 */
#include "platform/qt/Refresher.h"

#include <algorithm>

#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include "platform/base/Error.h"

namespace platform {
namespace {

constexpr qint64 LeastRestMilliseconds = 200;
constexpr qint64 RestPerRefillTime = 8;

} // namespace

Refresher::Refresher(QWidget* pane, std::function<void()> refill) : mPane(pane), mRefill(std::move(refill)) {
    mTimer.setSingleShot(true);
    connect(&mTimer, &QTimer::timeout, this, &Refresher::CatchUp);
    pane->installEventFilter(this);
}

void Refresher::MarkStale() {
    mStale = true;
    if (!mPane->isVisible())
        return;
    // A fresh deadline counts as expired, so the first mark refills at once.
    if (mRest.hasExpired())
        CatchUp();
    else if (!mTimer.isActive())
        mTimer.start(static_cast<int>(mRest.remainingTime()));
}

void Refresher::CatchUp() {
    if (!mStale)
        return;
    // Cleared before the refill, since clearing afterwards would wipe out a mark made during it.
    Cancel();
    QElapsedTimer cost;
    cost.start();
    CarryOn(mRefill);
    // A refill of 100 ms earns 800 ms of rest, one of 10 ms the minimum of 200.
    mRest.setRemainingTime(std::max(LeastRestMilliseconds, RestPerRefillTime * cost.elapsed()));
}

void Refresher::Cancel() {
    mStale = false;
    mTimer.stop();
}

bool Refresher::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Show)
        CatchUp();
    return false;
}

} // namespace platform
