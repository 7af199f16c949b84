#include "platform/base/Pace.h"

namespace platform {

Pace::Pace(std::chrono::milliseconds between)
    : mClock([this, between](const std::stop_token& stop) {
          while (true) {
              mLastRun.wait(DueNow); // until a run has ended
              std::int64_t lastRun = mLastRun.load();
              // Once the time between has passed since the last run, unless another ended meanwhile: then
              // since that one.
              do {
                  if (stop.stop_requested())
                      return;
                  std::this_thread::sleep_until(Clock::time_point(Clock::duration(lastRun)) + between);
              } while (!mLastRun.compare_exchange_strong(lastRun, DueNow));
          }
      }) {}

Pace::~Pace() {
    mClock.request_stop();
    Ran(); // wakes a clock that waits for a run
}

void Pace::Ran() {
    mLastRun.store(Clock::now().time_since_epoch().count());
    mLastRun.notify_one();
}

} // namespace platform
