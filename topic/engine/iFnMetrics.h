#pragma once

#include <cmath>
#include <cstdint>

#include "platform/base/Numbers.h"
#include "topic/engine/clsAtom.h"

namespace topic {

// The radius is in plot units, the others are twips.
struct iFnMetricConstants {
    static constexpr std::int32_t Radius = 1000;
    static constexpr std::int32_t PlotSize = 4695;
    static constexpr std::int32_t WhiteSpace = 60;
    static constexpr std::int32_t LabelWidth = 2000;
    static constexpr std::int32_t TopX = 500;
    static constexpr std::int32_t TopY = 500;
};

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
