#pragma once

#include <cstdint>

#include "platform/base/Clock.h"

namespace kit {

// Milliseconds since creation or the last Reset, true also across a wrap of the system's counter.
class clsStopWatch {
public:
    using Counter = std::uint32_t (*)();

    explicit clsStopWatch(Counter counter = platform::MillisecondCounter) : mCounter(counter) {}

    std::int32_t Elapsed() const { return static_cast<std::int32_t>(mCounter() - mStart); }
    std::uint32_t MinimumResolution() const { return mPeriods.Minimum; }
    std::uint32_t MaximumResolution() const { return mPeriods.Maximum; }
    void Reset() { mStart = mCounter(); }

private:
    Counter mCounter;
    platform::TimerPeriods mPeriods = platform::SupportedTimerPeriods();
    std::uint32_t mStart = mCounter();
};

} // namespace kit
