#pragma once

#include <cmath>
#include <cstdint>

#include "platform/base/Numbers.h"
#include "topic/engine/clsAtom.h"
#include "topic/engine/iFnMetricConstants.h"

namespace topic {

// Measures between members, and the plot's constants.
class iFnMetrics {
public:
    iFnMetricConstants Constants() const { return {}; }

    // The cubes keep their signs, so differences in opposite directions cancel.
    std::int32_t AtomicDistance(const clsAtom& atomA, const clsAtom& atomB) const {
        const auto cube = [](double from, double to) { return std::pow(to - from, 3); };
        const double sum = cube(atomA.Y, atomB.Y) + cube(atomA.x, atomB.x) + cube(atomA.Z, atomB.Z);
        return platform::Round<std::int32_t>(std::abs(std::cbrt(sum)));
    }
};

} // namespace topic
