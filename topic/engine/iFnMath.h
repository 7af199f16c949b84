#pragma once

#include <cstdint>

namespace topic {

// No accessor hands this facet out.
class iFnMath {
public:
    std::int16_t Arctan(double /*degree*/) const { return 0; }
};

} // namespace topic
