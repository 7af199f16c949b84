#include "platform/qt/Layer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Shares of ink are counted in 256ths.
constexpr int Whole = 256;
constexpr int Shift = 8;
constexpr unsigned Opaque = 0xFF;

// The pixels of a row or column whose centres lie within `reach` of `middle`.
struct Run {
    Run(double middle, double reach, int size)
        : Begin(static_cast<int>(std::clamp<double>(middle - reach + 0.5, 0, size))),
          End(static_cast<int>(std::clamp<double>(middle + reach + 0.5, 0, size))) {}

    int Begin;
    int End;
};

// NaN, which a degenerate shape may give, inks nothing.
int Weight(double share) {
    if (!(share > 0))
        return 0;
    return share < 1 ? static_cast<int>(share * Whole) : Whole;
}

// The half-width of a circle's chord at that distance from its centre, exact also where both are huge.
double HalfChord(double radius, double distance) {
    distance = std::abs(distance);
    return distance < radius ? std::sqrt((radius - distance) * (radius + distance)) : 0;
}

// The pieces of side 2 ^ `sideShift` that `length` falls into, the last one perhaps short.
size_t Pieces(size_t length, int sideShift) {
    return (length + (size_t{1} << sideShift) - 1) >> sideShift;
}

size_t Pixels(int length) {
    return static_cast<size_t>(std::max(length, 0));
}

bool IsFinite(QPointF point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

double Along(QPointF point, int axis) {
    return axis == 0 ? point.x() : point.y();
}

// Cuts the line to the part that lies in the area (Liang and Barsky); false when none does. A cut end is
// put on the edge that it crosses, and its other coordinate is taken from the end nearer that edge, so
// that it keeps its precision however unlike in size the ends are.
bool ClipLine(QPointF& from, QPointF& to, const QRectF& area) {
    // Halves, whose difference is finite for any two finite ends.
    const QPointF half = to / 2 - from / 2;
    struct Cut {
        double Share; // of the way from `from` to `to`
        int Axis = -1;
        double Edge = 0;
    };
    Cut enter{0};
    Cut leave{1};
    // Whether some of what is left of the line lies on the inner side of the edge.
    const auto within = [&](int axis, double edge, bool isLow) {
        const double towards = isLow ? -Along(half, axis) : Along(half, axis);
        const double room = (isLow ? Along(from, axis) - edge : edge - Along(from, axis)) / 2;
        if (towards == 0)
            return room >= 0;
        const double share = room / towards;
        if (towards < 0 && share > enter.Share)
            enter = {share, axis, edge};
        else if (towards > 0 && share < leave.Share)
            leave = {share, axis, edge};
        return enter.Share <= leave.Share;
    };
    if (!within(0, area.left(), true) || !within(0, area.right(), false) || !within(1, area.top(), true) ||
        !within(1, area.bottom(), false))
        return false;

    const auto endAt = [&](const Cut& cut) {
        const int other = 1 - cut.Axis;
        const QPointF nearer =
            std::abs(cut.Edge - Along(from, cut.Axis)) <= std::abs(cut.Edge - Along(to, cut.Axis)) ? from
                                                                                                   : to;
        const double way = cut.Edge - Along(nearer, cut.Axis);
        double across = Along(nearer, other);
        if (way != 0)
            across += way * (Along(half, other) / Along(half, cut.Axis));
        across = other == 0 ? std::clamp(across, area.left(), area.right())
                            : std::clamp(across, area.top(), area.bottom());
        return cut.Axis == 0 ? QPointF(cut.Edge, across) : QPointF(across, cut.Edge);
    };
    const QPointF start = enter.Axis < 0 ? from : endAt(enter);
    const QPointF end = leave.Axis < 0 ? to : endAt(leave);
    from = start;
    to = end;
    return true;
}

} // namespace

Layer::Layer(QSize size)
    : mImage(size, QImage::Format_ARGB32_Premultiplied),
      mPixels(reinterpret_cast<QRgb*>(mImage.bits())),
      mTileColumns(Pieces(Pixels(size.width()), TileShift)),
      mShowing(mTileColumns * Pieces(Pixels(size.height()), TileShift)),
      mBlockColumns(Pieces(mTileColumns, BlockShift)),
      mOpenTiles(mBlockColumns * Pieces(Pieces(Pixels(size.height()), TileShift), BlockShift)) {
    mImage.fill(Qt::transparent);
    const size_t tileRows = Pieces(Pixels(size.height()), TileShift);
    for (size_t row = 0; row < tileRows; ++row) {
        const int height = std::min(TileSide, size.height() - static_cast<int>(row) * TileSide);
        for (size_t column = 0; column < mTileColumns; ++column) {
            const int width = std::min(TileSide, size.width() - static_cast<int>(column) * TileSide);
            mShowing[row * mTileColumns + column] = static_cast<unsigned short>(width * height);
            ++mOpenTiles[(row >> BlockShift) * mBlockColumns + (column >> BlockShift)];
        }
    }
}

void Layer::Recount(const QRectF& area) {
    const std::optional<Tiles> tiles = TilesOf(area);
    if (!tiles)
        return;
    const int width = mImage.width();
    const int height = mImage.height();
    for (int row = tiles->Top; row <= tiles->Bottom; ++row) {
        for (int column = tiles->Left; column <= tiles->Right; ++column) {
            unsigned short showing = 0;
            for (int y = row * TileSide; y < std::min((row + 1) * TileSide, height); ++y) {
                const QRgb* pixels = mPixels + qsizetype{y} * width;
                for (int x = column * TileSide; x < std::min((column + 1) * TileSide, width); ++x)
                    showing += qAlpha(pixels[x]) != Opaque;
            }
            SetShowing(static_cast<size_t>(row) * mTileColumns + static_cast<size_t>(column), showing);
        }
    }
}

void Layer::CountOpaque(const QRgb* pixel) {
    const auto at = static_cast<size_t>(pixel - mPixels);
    const auto width = static_cast<size_t>(mImage.width());
    const size_t tile = (at / width >> TileShift) * mTileColumns + (at % width >> TileShift);
    SetShowing(tile, static_cast<unsigned short>(mShowing[tile] - 1));
}

void Layer::SetShowing(size_t tile, unsigned short showing) {
    const bool wasOpen = mShowing[tile] != 0;
    mShowing[tile] = showing;
    if (wasOpen != (showing != 0)) {
        const size_t column = tile % mTileColumns;
        const size_t row = tile / mTileColumns;
        unsigned short& open = mOpenTiles[(row >> BlockShift) * mBlockColumns + (column >> BlockShift)];
        open = static_cast<unsigned short>(wasOpen ? open - 1 : open + 1);
    }
}

// Premultiplied: each channel gains the ink's share of what still shows through.
void Layer::Under(QRgb* pixel, QRgb ink, int weight) {
    const QRgb below = *pixel;
    const unsigned through = Opaque - qAlpha(below);
    if (through == 0 || weight <= 0)
        return;
    const unsigned share = static_cast<unsigned>(weight) * through; // of Whole * Opaque
    const auto gain = [&](unsigned channel) { return channel * share / (Whole * Opaque); };
    const unsigned alpha = qAlpha(below) + (share >> Shift);
    *pixel = qRgba(static_cast<int>(qRed(below) + gain(qRed(ink))),
                   static_cast<int>(qGreen(below) + gain(qGreen(ink))),
                   static_cast<int>(qBlue(below) + gain(qBlue(ink))), static_cast<int>(alpha));
    if (alpha == Opaque)
        CountOpaque(pixel);
}

void Layer::Cover(QRgb* begin, QRgb* end, QRgb ink) {
    for (QRgb* pixel = begin; pixel < end; ++pixel) {
        if (qAlpha(*pixel) == 0) {
            *pixel = ink | 0xFF000000;
            CountOpaque(pixel);
        } else {
            Under(pixel, ink, Whole);
        }
    }
}

// The ellipse is taken as a circle whose rows are squeezed. Its ink fades out over the one pixel between
// the inner and the outer radius, by the square of the distance, which spares a root for every pixel.
void Layer::FillEllipse(QPointF centre, QPointF radii, QRgb ink) {
    if (!(radii.x() > 0 && radii.y() > 0))
        return;
    const double outer = radii.x() + 0.5;
    const double inner = std::max(radii.x() - 0.5, 0.0);
    const double perSquare = 1 / (outer * outer - inner * inner);
    const double squeeze = radii.x() / radii.y();
    const int width = mImage.width();

    const Run rows(centre.y(), outer / squeeze, mImage.height());
    for (int y = rows.Begin; y < rows.End; ++y) {
        const double down = (y + 0.5 - centre.y()) * squeeze;
        const double room = outer * outer - down * down;
        const auto within = [&](double radius) { return Run(centre.x(), HalfChord(radius, down), width); };
        QRgb* const pixels = mPixels + qsizetype{y} * width;
        const auto fade = [&](int begin, int end) {
            for (int x = begin; x < end; ++x) {
                const double across = x + 0.5 - centre.x();
                Under(pixels + x, ink, Weight((room - across * across) * perSquare));
            }
        };
        const Run touched = within(outer);
        const Run covered = within(inner);
        fade(touched.Begin, covered.Begin);
        Cover(pixels + covered.Begin, pixels + covered.End, ink);
        fade(std::max(covered.End, touched.Begin), touched.End);
    }
}

// As the filled ellipse, with a ring that fades out over one pixel on either side.
void Layer::StrokeEllipse(QPointF centre, QPointF radii, double width, QRgb ink) {
    if (!(radii.x() > 0 && radii.y() > 0)) {
        StrokeLine(centre - radii, centre + radii, width, ink);
        return;
    }
    const double middle = radii.x();
    const double half = width / 2 + 0.5;
    const double squeeze = radii.x() / radii.y();
    const int columns = mImage.width();

    const Run rows(centre.y(), (middle + half) / squeeze, mImage.height());
    for (int y = rows.Begin; y < rows.End; ++y) {
        const double down = (y + 0.5 - centre.y()) * squeeze;
        QRgb* const pixels = mPixels + qsizetype{y} * columns;
        const auto fade = [&](int begin, int end) {
            for (int x = begin; x < end; ++x) {
                const double across = x + 0.5 - centre.x();
                Under(pixels + x, ink, Weight(half - std::abs(std::hypot(across, down) - middle)));
            }
        };
        const Run touched(centre.x(), HalfChord(middle + half, down), columns);
        const Run hollow(centre.x(), HalfChord(middle - half, down), columns);
        fade(touched.Begin, hollow.Begin);
        fade(std::max(hollow.End, touched.Begin), touched.End);
    }
}

// The line is walked along the axis in which it is longer, as x; a steep one exchanges the two axes. Each
// column is inked where its pixels' centres lie within reach of the line's middle, in 256ths of a pixel.
void Layer::StrokeLine(QPointF from, QPointF to, double width, QRgb ink) {
    // Cut beyond the reach of the line's ends and of its antialiased edge.
    const QRectF shown = QRectF(mImage.rect()).adjusted(-width - 1, -width - 1, width + 1, width + 1);
    if (!IsFinite(from) || !IsFinite(to) || !ClipLine(from, to, shown))
        return;
    QSize size = mImage.size();
    qsizetype xStride = 1;
    qsizetype yStride = size.width();
    if (std::abs(to.y() - from.y()) > std::abs(to.x() - from.x())) {
        from = from.transposed();
        to = to.transposed();
        size.transpose();
        std::swap(xStride, yStride);
    }
    const double length = to.x() - from.x();
    const double slope = length == 0 ? 0 : (to.y() - from.y()) / length;
    const auto reach = static_cast<int>((width * std::sqrt(1 + slope * slope) + 1) / 2 * Whole);
    const int lastRow = size.height() - 1;

    const Run columns(from.x() + length / 2, (std::abs(length) + width) / 2, size.width());
    double middle = (from.y() + (columns.Begin + 0.5 - from.x()) * slope) * Whole;
    for (int x = columns.Begin; x < columns.End; ++x, middle += slope * Whole) {
        const auto centre = static_cast<int>(middle);
        const int first = std::max((centre - reach - Whole / 2) >> Shift, 0);
        const int last = std::min((centre + reach - Whole / 2) >> Shift, lastRow);
        QRgb* pixel = mPixels + x * xStride + first * yStride;
        for (int y = first; y <= last; ++y, pixel += yStride)
            Under(pixel, ink, std::min(reach - std::abs(y * Whole + Whole / 2 - centre), Whole));
    }
}

} // namespace platform
