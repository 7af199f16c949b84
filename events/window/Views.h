#pragma once

#include <string_view>

#include "events/engine/clsSpace.h"
#include "events/window/Colors.h"
#include "events/window/clsHotSpots.h"
#include "platform/base/Surface.h"

namespace events {

// Draws the three views, each from scratch and with its hot spots, on a surface of 2000 by 2000 units around
// its centre. Angles are degrees anticlockwise from the right. Whatever a bad line spoils is left out or
// taken as 0, and the rest is drawn. Everything it is given outlives it.
class Views {
public:
    Views(platform::Surface& surface, clsHotSpots& hotSpots, const Colors& colors, clsSpace& space,
          platform::Random& random)
        : mSurface(surface), mHotSpots(hotSpots), mColors(colors), mSpace(space), mRandom(random) {}

    // Every atom that has links at its own place, sized by its z, with one arm a link.
    void DrawAtomSpace(const clsAtoms& atoms);

    // One atom amid its links, each with a fan that counts the other atoms that share it.
    void DrawAtom(std::string_view atomElements);

    // One linked value amid its atoms, each with a fan that counts its other links.
    void DrawCompound(const clsCompound& compound);

    void Clear();

private:
    void Prepare();
    void DrawAtom3D(int index, std::string_view elements);
    void DrawConjugateLink(double angle, std::string_view link);
    void DrawCompoundAtom(double angle, int atomReferent);
    void DrawFan(platform::Point node, float direction, std::ptrdiff_t count, double radius,
                 platform::Color color);
    void DrawDisc(platform::Point centre, double radius, platform::Color color);
    void DrawBody(platform::Point centre, double radius);
    void DrawLabel(platform::Point at, std::string_view text);
    void AddSpot(int index, platform::Point centre, NodeType type);

    platform::Surface& mSurface;
    clsHotSpots& mHotSpots;
    const Colors& mColors;
    clsSpace& mSpace;
    platform::Random& mRandom;
    bool mMissingAtomReported = false; // in the view being drawn
};

} // namespace events
