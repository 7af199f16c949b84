#pragma once

#include <cstdint>
#include <vector>

namespace events {

enum class NodeType { Atom = 0, Compound = 1 };

// A clickable node of the drawing: its place in its list and its centre in drawing units.
struct clsHotSpot {
    std::int32_t index;
    std::int32_t X;
    std::int32_t Y;
    NodeType nodetype;

    clsHotSpot& Self() { return *this; }
};

// The spots of the view on show, in the order they were drawn.
class clsHotSpots {
public:
    void Add(std::int32_t index, std::int32_t x, std::int32_t y, NodeType nodetype);

    // Of the spots near the point, the one drawn last, since it covers the others. `index` becomes that
    // spot's index plus one; without a match both results are left alone.
    bool HitTest(std::int32_t x, std::int32_t y, std::int64_t& index, NodeType& nodetype) const;

    void Clear() { mSpots.clear(); }

private:
    std::vector<clsHotSpot> mSpots;
};

} // namespace events
