#include "platform/base/Pace.h"

namespace platform {

Pace::Pace(std::chrono::milliseconds between)
    : mClock([this, between](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
              mDue.wait(true); // until a run has lowered the flag
              if (stop.stop_requested())
                  return;
              std::this_thread::sleep_for(between);
              mDue.store(true, std::memory_order_relaxed);
          }
      }) {}

Pace::~Pace() {
    mClock.request_stop();
    mDue.store(false);
    mDue.notify_one();
}

void Pace::Ran() {
    mDue.store(false, std::memory_order_relaxed);
    mDue.notify_one();
}

} // namespace platform
