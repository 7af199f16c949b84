#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

// The two antialiased shapes that a drawing has by the ten thousand, written straight into an RGB32 image
// because a painter takes several times as long over each. A painter may be at work on the image meanwhile.
// Lengths are the image's own pixels and positive; what lies outside the image is left out, however far.
namespace platform {

void FillEllipse(QImage& image, QPointF centre, QPointF radii, QRgb ink);

// The outline of an ellipse, `width` wide on either side of its radii together.
void StrokeEllipse(QImage& image, QPointF centre, QPointF radii, double width, QRgb ink);

// The line reaches half its width beyond either end, so one of length 0 is a dot.
void StrokeLine(QImage& image, QPointF from, QPointF to, double width, QRgb ink);

} // namespace platform
