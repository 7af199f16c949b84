/*
 * Checks that elapsed time survives a wrap of the 32-bit counter: from UINT32_MAX - 5 to 5 is 11
 * ticks.
 */
#include <gtest/gtest.h>

#include "kit/base/clsStopWatch.h"

namespace kit {
namespace {

TEST(clsStopWatch, MeasuresAcrossAWrapOfTheCounter) {
    static std::uint32_t now = UINT32_MAX - 5;
    clsStopWatch watch([] { return now; });
    now = 5;
    EXPECT_EQ(watch.Elapsed(), 11);
    watch.Reset();
    EXPECT_EQ(watch.Elapsed(), 0);
}

} // namespace
} // namespace kit
