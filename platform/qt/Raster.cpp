#include "platform/qt/Raster.h"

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

int Weight(double share) {
    return static_cast<int>(std::clamp(share, 0.0, 1.0) * Whole);
}

// The half-width of a circle's chord at that distance from its centre, exact also where both are huge.
double HalfChord(double radius, double distance) {
    distance = std::abs(distance);
    return distance < radius ? std::sqrt((radius - distance) * (radius + distance)) : 0;
}

} // namespace

Layer::Layer(QSize size)
    : mImage(size, QImage::Format_ARGB32_Premultiplied),
      mPixels(reinterpret_cast<QRgb*>(mImage.bits())),
      mTileColumns(static_cast<size_t>(size.width() >> TileShift) + 1),
      mOpaque(mTileColumns * (static_cast<size_t>(size.height() >> TileShift) + 1)),
      mBlockColumns((mTileColumns >> BlockShift) + 1),
      mWhole(mBlockColumns * (static_cast<size_t>(size.height() >> (TileShift + BlockShift)) + 1)) {
    mImage.fill(Qt::transparent);
}

void Layer::Recount(const QRectF& area) {
    const std::optional<Tiles> tiles = TilesOf(area);
    if (!tiles)
        return;
    const int width = mImage.width();
    const int height = mImage.height();
    constexpr int Side = 1 << TileShift;
    for (int row = tiles->Top; row <= tiles->Bottom; ++row) {
        for (int column = tiles->Left; column <= tiles->Right; ++column) {
            unsigned short opaque = 0;
            for (int y = row * Side; y < std::min((row + 1) * Side, height); ++y) {
                const QRgb* pixels = mPixels + qsizetype{y} * width;
                for (int x = column * Side; x < std::min((column + 1) * Side, width); ++x)
                    opaque += qAlpha(pixels[x]) == Opaque;
            }
            CountTile(static_cast<size_t>(row) * mTileColumns + static_cast<size_t>(column), opaque);
        }
    }
}

void Layer::CountOpaque(const QRgb* pixel) {
    const auto at = static_cast<size_t>(pixel - mPixels);
    const auto width = static_cast<size_t>(mImage.width());
    const size_t tile = (at / width >> TileShift) * mTileColumns + (at % width >> TileShift);
    CountTile(tile, mOpaque[tile] + 1);
}

void Layer::CountTile(size_t tile, unsigned short opaque) {
    const bool wasWhole = mOpaque[tile] == TilePixels;
    mOpaque[tile] = opaque;
    if (wasWhole != (opaque == TilePixels)) {
        const size_t column = tile % mTileColumns;
        const size_t row = tile / mTileColumns;
        unsigned short& whole = mWhole[(row >> BlockShift) * mBlockColumns + (column >> BlockShift)];
        whole = static_cast<unsigned short>(wasWhole ? whole - 1 : whole + 1);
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
