#pragma once

#include <cstdint>

namespace topic {

// The sizes of the radial plot and the place of the top topic's label. The radius is in plot units, the
// others are twips.
struct iFnMetricConstants {
    static constexpr std::int32_t Radius = 1000;
    static constexpr std::int32_t PlotSize = 4695;
    static constexpr std::int32_t WhiteSpace = 60;
    static constexpr std::int32_t LabelWidth = 2000;
    static constexpr std::int32_t TopX = 500;
    static constexpr std::int32_t TopY = 500;
};

} // namespace topic
