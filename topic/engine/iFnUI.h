#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Surface.h"
#include "topic/engine/clsTopic.h"

namespace topic {

class clsFunctionality;

// The plot's width in its own units; the circle's centre lies half as far from the left and top edges.
inline constexpr double PlotWidth = 5000;

// Draws the radial plot: a ray for each degree, as long as there are members at it. 0 degrees points right
// and 90 up. Without a picture box the drawing members draw nothing; without a topic the cursor is left
// out and the reference line points right.
class iFnUI {
public:
    explicit iFnUI(clsFunctionality& engine) : mEngine(engine) {}

    // Also puts the plot on the clipboard. False, after a box, when what has that name may not be
    // replaced; any other failure is thrown. An old file gives way only to a complete one.
    bool SavePictureToBMPFile(const std::string& filespec);

    // The window's own; it outlives the engine.
    platform::Surface* PictureBox() const { return mPictureBox; }
    void SetPictureBox(platform::Surface* ctrlPictureBox) { mPictureBox = ctrlPictureBox; }

    // How many units wide the picture box is now.
    double ScaleWidth() const;

    // Draws a file that holds a radials text, under its name.
    void PlotFile(const std::string& filespec);

    // Clears the plot and draws a ray for each row that is ended by `atomDelimiter`.
    void PlotRadialData(std::string_view data, std::string_view atomDelimiter,
                        std::string_view valueDelimiter);
    void PlotMembers(const iTopic& topic);

    // At the magnification of the selected topic.
    void PlotRay(std::int16_t degrees, std::int32_t memberCount);

    void PlotSelectors(const TopicRef& topic);
    void PlotReference(const TopicRef& topic);

private:
    platform::Surface& RequiredBox() const;

    // A line at that angle between two distances from the centre.
    void Spoke(int degrees, double from, double to, platform::Color color);

    clsFunctionality& mEngine;
    platform::Surface* mPictureBox = nullptr;
};

} // namespace topic
