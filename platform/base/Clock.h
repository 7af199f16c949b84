#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since some fixed moment, wrapping at 2^32.
std::uint32_t MillisecondCounter();

// The finest and the coarsest period, in milliseconds, that the system's timers support.
struct TimerPeriods {
    std::uint32_t Minimum;
    std::uint32_t Maximum;
};
TimerPeriods SupportedTimerPeriods();

// Like MillisecondCounter but a few milliseconds coarse, and cheap enough to read in an inner loop.
std::uint32_t CoarseMillisecondCounter();

// By the local time of day, with fractions.
double SecondsSinceMidnight();

} // namespace platform
