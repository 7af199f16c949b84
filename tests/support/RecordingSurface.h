/*
 * Plays a drawing surface for a test by keeping every line, ellipse and text as a plain record.
 * Each kind has its own list in drawing order, so the order between a line and a text is not kept.
 * Clear empties the three lists, but the scale, the clipboard and the counters stay.
 */
#pragma once

#include <vector>

#include "platform/base/Surface.h"

namespace support {

// Holds what has been drawn since it was last cleared.
class RecordingSurface : public platform::Surface {
public:
    using Point = platform::Point;
    using Color = platform::Color;

    struct DrawnLine {
        Point From, To;
        Color Ink;
    };
    struct DrawnEllipse {
        Point Centre;
        double Radius, Aspect;
        Color Ink;
        platform::Fill Filling;
    };
    struct DrawnText {
        Point At;
        std::string Text;
        Color Ink;
    };

    platform::Scale CurrentScale() const override { return mScale; }
    void SetScale(const platform::Scale& scale) override { mScale = scale; }
    void Clear() override {
        Lines.clear();
        Ellipses.clear();
        Texts.clear();
        ++Clears;
    }
    // Coordinates are kept as given; the scale is not applied to them.
    void Line(Point from, Point to, Color color) override { Lines.push_back({from, to, color}); }
    void Ellipse(Point centre, double radius, double aspect, Color color, platform::Fill fill) override {
        Ellipses.push_back({centre, radius, aspect, color, fill});
    }
    void Text(Point topLeft, std::string_view text, Color color) override {
        // The text is copied, as the view may not outlive the call.
        Texts.push_back({topLeft, std::string(text), color});
    }
    void Refresh() override { ++Refreshes; }
    // No real bitmap: after two lines it is "BM with 2 lines", whatever ellipses and texts there
    // are.
    std::string BitmapFile() override { return "BM with " + std::to_string(Lines.size()) + " lines"; }
    void CopyToClipboard() override { Clipboard = BitmapFile(); }

    std::vector<DrawnLine> Lines;
    std::vector<DrawnEllipse> Ellipses;
    std::vector<DrawnText> Texts;
    std::string Clipboard;
    int Clears = 0;
    int Refreshes = 0;

private:
    platform::Scale mScale;
};

} // namespace support
