/*
 * Converts between twips and logical pixels, at 15 twips to the pixel, to measure and position
 * widgets.
 */
#include "platform/qt/Twips.h"

#include <algorithm>
#include <cmath>

#include <QWidget>

namespace platform {

int ToPixels(double twips) {
    // The range is cut before the cast, since an int cannot hold every double. From 62,914,560
    // twips on, the result stays at 4,194,304 pixels.
    constexpr double Limit = 1 << 22;
    return static_cast<int>(std::lround(std::clamp(twips / TwipsPerPixel, -Limit, Limit)));
}

QSize ToPixels(double width, double height) {
    return {ToPixels(width), ToPixels(height)};
}

double InnerWidth(const QWidget* widget) {
    return ToTwips(widget->contentsRect().width());
}

double InnerHeight(const QWidget* widget) {
    return ToTwips(widget->contentsRect().height());
}

double OuterWidth(const QWidget* widget) {
    return ToTwips(widget->width());
}

double OuterHeight(const QWidget* widget) {
    return ToTwips(widget->height());
}

// The widget must have a parent. Left 10 and width 22 put the edges at 0.67 and 2.13 pixels, so it
// starts at 1 and is one pixel wide. QRect counts its last pixel in, hence the minus one.
void Place(QWidget* widget, double left, double top, double width, double height) {
    if (width < 0 || height < 0)
        return;
    // The edges are rounded, not the sizes, so that neighbours neither overlap nor leave a seam.
    QRect place(QPoint(ToPixels(left), ToPixels(top)),
                QPoint(ToPixels(left + width) - 1, ToPixels(top + height) - 1));
    const QWidget* parent = widget->parentWidget();
    if (const QRect inner = parent->contentsRect(); inner != parent->rect())
        place = place.translated(inner.topLeft()) & inner;
    widget->setGeometry(place);
}

} // namespace platform
