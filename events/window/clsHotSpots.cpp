#include "events/window/clsHotSpots.h"

#include <algorithm>
#include <cstdlib>

#include "platform/base/Error.h"

namespace events {

using namespace platform;

namespace {

bool IsNear(std::int64_t a, std::int64_t b) {
    constexpr int Reach = 50;
    return std::abs(a - b) < Reach;
}

} // namespace

void clsHotSpots::Add(std::int32_t index, std::int32_t x, std::int32_t y, NodeType nodetype) {
    try {
        mSpots.push_back({index, x, y, nodetype});
    } catch (const std::exception& cause) {
        throw Error::From(cause, "Error in clsHotSpots.Add: ");
    }
}

bool clsHotSpots::HitTest(std::int32_t x, std::int32_t y, std::int64_t& index, NodeType& nodetype) const {
    const auto hit = std::find_if(mSpots.rbegin(), mSpots.rend(), [&](const clsHotSpot& spot) {
        return IsNear(x, spot.X) && IsNear(y, spot.Y);
    });
    if (hit == mSpots.rend())
        return false;
    index = std::int64_t{hit->index} + 1;
    nodetype = hit->nodetype;
    return true;
}

} // namespace events
