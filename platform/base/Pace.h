#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace platform {

// Says when a loop that asks very often is due to let messages run: at the first ask, and then at the
// first ask once the given time has passed since the last run ended. An ask reads one number, which a
// clock thread sets; so the ask that follows slow work, such as a drawing made before it is painted, is
// never passed over, and no other thread's waits are cut short. The clock thread does nothing else, and
// sleeps for as long as nobody runs.
//
// Threads: the loop's thread asks (Due) and tells of each run (Ran); they may also come from other
// threads, in any number. The clock thread sleeps until the time between has passed since the last Ran, and
// then marks the pace due, but only if no Ran came meanwhile: the number is the one place where the two
// meet, and each change of it is a single atomic step, so no other memory needs ordering. The destructor
// wakes the clock and waits for it, which takes no longer than the time between.
class Pace {
public:
    explicit Pace(std::chrono::milliseconds between);
    ~Pace();

    Pace(const Pace&) = delete;
    Pace& operator=(const Pace&) = delete;

    // Whether a run is due; if so, the caller runs, then calls Ran.
    bool Due() const { return mLastRun.load(std::memory_order_relaxed) == DueNow; }
    // The pace is due again once the time between has passed from now, whatever Ran was told before.
    void Ran();

private:
    using Clock = std::chrono::steady_clock;

    // While due; otherwise the end of the last run, in ticks of the clock.
    static constexpr std::int64_t DueNow = INT64_MIN;

    std::atomic<std::int64_t> mLastRun{DueNow};
    std::jthread mClock; // after the number, which it sets
};

} // namespace platform
