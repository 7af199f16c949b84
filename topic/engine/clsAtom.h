#pragma once

#include <cstdint>
#include <string>

namespace topic {

inline constexpr int FullCircle = 360;

// One member of a topic: a name from the pairs file with its place on the circle and in space.
class clsAtom {
public:
    clsAtom& Self() { return *this; }

    // From -359 to 359: the remainder keeps the sign of what was set.
    std::int16_t Degree() const { return mDegree; }
    void SetDegree(std::int16_t degree) { mDegree = static_cast<std::int16_t>(degree % FullCircle); }

    std::string Name;
    std::int32_t Radius = 0;
    std::int32_t Buoyancy = 0;
    std::int32_t Repulsion = 0;
    std::int32_t x = 0;
    std::int32_t Y = 0;
    std::int32_t Z = 0;

private:
    std::int16_t mDegree = 0;
};

} // namespace topic
