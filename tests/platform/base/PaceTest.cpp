#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "platform/base/Pace.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto Between = 10ms;

// Asks until the pace is due, and gives the time that took from `since`. Times are taken before a Ran, so
// that however late this thread runs, the pace cannot be due sooner than the time between.
Clock::duration DueAfter(const Pace& pace, Clock::time_point since) {
    while (!pace.Due() && Clock::now() < since + 2s)
        std::this_thread::yield();
    return Clock::now() - since;
}

TEST(PaceTest, IsDueAtFirstAndOnceTheTimeBetweenHasPassedSinceTheLastRun) {
    Pace pace(Between);
    EXPECT_TRUE(pace.Due());
    for (int round = 0; round < 5; ++round) {
        const Clock::time_point ran = Clock::now();
        pace.Ran();
        const Clock::duration after = DueAfter(pace, ran);
        EXPECT_GE(after, Between) << round;
        EXPECT_LT(after, 1s) << round;
    }
}

// Runs that end while the clock waits out the time since an earlier one, as a run within a run does, each
// put the pace off by the whole time between.
TEST(PaceTest, ARunThatEndsWhileTheClockWaitsPutsThePaceOff) {
    Pace pace(Between);
    for (int round = 0; round < 20; ++round) {
        pace.Ran();
        std::this_thread::sleep_for(Between / 2 + std::chrono::milliseconds(round % 4));
        const Clock::time_point last = Clock::now();
        pace.Ran();
        EXPECT_GE(DueAfter(pace, last), Between) << round;
    }
}

TEST(PaceTest, GoesWithoutWaitingForARunOrOutlastingTheTimeBetween) {
    for (const bool ran : {false, true}) {
        const Clock::time_point start = Clock::now();
        {
            Pace pace(1s);
            if (ran)
                pace.Ran();
        }
        EXPECT_LT(Clock::now() - start, ran ? 1s + 500ms : 500ms) << ran;
    }
}

} // namespace
} // namespace platform
