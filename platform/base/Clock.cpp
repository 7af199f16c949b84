#include "platform/base/Clock.h"

#include <chrono>
#include <ctime>
#include <limits>

namespace platform {

std::uint32_t MillisecondCounter() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

TimerPeriods SupportedTimerPeriods() {
    const auto tick = std::chrono::ceil<std::chrono::milliseconds>(std::chrono::steady_clock::duration(1));
    return {static_cast<std::uint32_t>(tick.count()), std::numeric_limits<std::int32_t>::max()};
}

std::uint32_t CoarseMillisecondCounter() {
#ifdef CLOCK_MONOTONIC_COARSE
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return static_cast<std::uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1'000'000);
#else
    return MillisecondCounter();
#endif
}

double SecondsSinceMidnight() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    const std::tm* local = std::localtime(&now.tv_sec);
    return (local->tm_hour * 60 + local->tm_min) * 60 + local->tm_sec +
           static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace platform
