#pragma once

#include <atomic>
#include <chrono>
#include <thread>

namespace platform {

// Says when a loop that asks very often is due to let messages run: at the first ask, and then at the
// first ask once the given time has passed since the last run ended. An ask reads one flag, which a clock
// thread raises; so the ask that follows slow work, such as a drawing made before it is painted, is never
// passed over, and no signal cuts another thread's waits short. The clock thread does nothing else, and
// sleeps for as long as nobody takes the flag.
class Pace {
public:
    explicit Pace(std::chrono::milliseconds between);
    ~Pace();

    Pace(const Pace&) = delete;
    Pace& operator=(const Pace&) = delete;

    // Whether a run is due; if so, the caller runs, then calls Ran.
    bool Due() const { return mDue.load(std::memory_order_relaxed); }
    // Lowers the flag, and has the clock raise it again once the time between has passed from now.
    void Ran();

private:
    std::atomic<bool> mDue{true};
    std::jthread mClock; // after the flag, which it raises
};

} // namespace platform
