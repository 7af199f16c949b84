#include "platform/qt/Raster.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The pixels of a row or column whose centres lie within `reach` of `middle`.
struct Run {
    Run(double middle, double reach, int size)
        : Begin(static_cast<int>(std::clamp<double>(middle - reach + 0.5, 0, size))),
          End(static_cast<int>(std::clamp<double>(middle + reach + 0.5, 0, size))) {}

    int Begin;
    int End;
};

// Rows of 32-bit pixels follow each other without padding.
QRgb* PixelsOf(QImage& image) {
    return reinterpret_cast<QRgb*>(image.bits());
}

// Red and blue are mixed in one multiplication; the empty byte between them takes the carry.
inline QRgb Mix(QRgb ground, QRgb ink, double inkShare) {
    constexpr unsigned Whole = 256;
    const auto weight = static_cast<unsigned>(std::lround(std::clamp(inkShare, 0.0, 1.0) * Whole));
    const auto mixed = [&](QRgb channels) {
        return ((ink & channels) * weight + (ground & channels) * (Whole - weight)) / Whole & channels;
    };
    return qRgb(0, 0, 0) | mixed(0xFF00FF) | mixed(0x00FF00);
}

// The half-width of a circle's chord at that distance from its centre, exact also where both are huge.
double HalfChord(double radius, double distance) {
    distance = std::abs(distance);
    return distance < radius ? std::sqrt((radius - distance) * (radius + distance)) : 0;
}

} // namespace

// The ellipse is taken as a circle whose rows are squeezed. Its ink fades out over the one pixel between
// the inner and the outer radius.
void FillEllipse(QImage& image, QPointF centre, QPointF radii, QRgb ink) {
    const double outer = radii.x() + 0.5;
    const double inner = std::max(radii.x() - 0.5, 0.0);
    const double squeeze = radii.x() / radii.y();
    const int width = image.width();
    QRgb* const origin = PixelsOf(image);

    const Run rows(centre.y(), outer / squeeze, image.height());
    for (int y = rows.Begin; y < rows.End; ++y) {
        const double down = (y + 0.5 - centre.y()) * squeeze;
        const auto within = [&](double radius) { return Run(centre.x(), HalfChord(radius, down), width); };
        QRgb* const pixels = origin + qsizetype{y} * width;
        const auto fade = [&](int begin, int end) {
            for (int x = begin; x < end; ++x) {
                const double across = x + 0.5 - centre.x();
                pixels[x] = Mix(pixels[x], ink, outer - std::sqrt(across * across + down * down));
            }
        };
        const Run touched = within(outer);
        const Run covered = within(inner);
        fade(touched.Begin, covered.Begin);
        std::fill(pixels + covered.Begin, pixels + covered.End, ink);
        fade(covered.End, touched.End);
    }
}

// As the filled ellipse, with a ring that fades out over one pixel on either side.
void StrokeEllipse(QImage& image, QPointF centre, QPointF radii, double width, QRgb ink) {
    const double middle = radii.x();
    const double half = width / 2 + 0.5;
    const double squeeze = radii.x() / radii.y();
    const int columns = image.width();
    QRgb* const origin = PixelsOf(image);

    const Run rows(centre.y(), (middle + half) / squeeze, image.height());
    for (int y = rows.Begin; y < rows.End; ++y) {
        const double down = (y + 0.5 - centre.y()) * squeeze;
        QRgb* const pixels = origin + qsizetype{y} * columns;
        const auto fade = [&](int begin, int end) {
            for (int x = begin; x < end; ++x) {
                const double across = x + 0.5 - centre.x();
                pixels[x] = Mix(pixels[x], ink, half - std::abs(std::hypot(across, down) - middle));
            }
        };
        const Run touched(centre.x(), HalfChord(middle + half, down), columns);
        const Run hollow(centre.x(), HalfChord(middle - half, down), columns);
        fade(touched.Begin, hollow.Begin);
        fade(std::max(hollow.End, touched.Begin), touched.End);
    }
}

// The line is walked along the axis in which it is longer, as x; a steep one exchanges the two axes.
void StrokeLine(QImage& image, QPointF from, QPointF to, double width, QRgb ink) {
    QSize size = image.size();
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
    const double reach = (width * std::sqrt(1 + slope * slope) + 1) / 2;
    QRgb* const origin = PixelsOf(image);

    const Run columns(from.x() + length / 2, (std::abs(length) + width) / 2, size.width());
    for (int x = columns.Begin; x < columns.End; ++x) {
        const double middle = from.y() + (x + 0.5 - from.x()) * slope;
        const Run rows(middle, reach, size.height());
        for (int y = rows.Begin; y < rows.End; ++y) {
            QRgb& pixel = origin[x * xStride + y * yStride];
            pixel = Mix(pixel, ink, reach - std::abs(y + 0.5 - middle));
        }
    }
}

} // namespace platform
