#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Red + 256 * green + 65536 * blue.
using Color = std::uint32_t;

constexpr Color Rgb(unsigned red, unsigned green, unsigned blue) {
    return red | green << 8 | blue << 16;
}

struct Point {
    double X = 0;
    double Y = 0;
    bool operator==(const Point&) const = default;
};

// The drawing units of a surface: the coordinates of its top-left corner, and how many units it spans
// whatever its size. Without a span a unit is a twip. Y grows downwards.
struct Scale {
    Point TopLeft;
    std::optional<Point> Span;
};

enum class Fill { None, Solid };

// Something to draw on that keeps its drawing until it is cleared. Drawing never fails: what cannot be
// shown is left out.
class Surface {
public:
    virtual ~Surface() = default;

    virtual Scale CurrentScale() const = 0;
    virtual void SetScale(const Scale& scale) = 0;

    virtual void Clear() = 0;

    // A line of length 0 shows as a dot.
    virtual void Line(Point from, Point to, Color color) = 0;

    // The radius is in horizontal units; on the screen the height is `aspect` times the width.
    virtual void Ellipse(Point centre, double radius, double aspect, Color color, Fill fill) = 0;
    void Circle(Point centre, double radius, Color color, Fill fill) {
        Ellipse(centre, radius, 1, color, fill);
    }

    virtual void Text(Point topLeft, std::string_view text, Color color) = 0;

    // Shows the drawing now; otherwise it shows when messages next run.
    virtual void Refresh() = 0;

    // The drawing as the content of a Windows bitmap file. Throws Error when there is no area to draw on.
    virtual std::string BitmapFile() = 0;
    virtual void CopyToClipboard() = 0;
};

} // namespace platform
