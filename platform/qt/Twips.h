#pragma once

#include <QSize>

class QWidget;

// Windows are laid out, and their placement is stored, in twips (1/1440 inch).
namespace platform {

inline constexpr int TwipsPerPixel = 15;

// The nearest logical pixel, kept within what the toolkit can handle.
int ToPixels(double twips);
QSize ToPixels(double width, double height);

constexpr double ToTwips(double pixels) {
    return pixels * TwipsPerPixel;
}

// The size within the widget's border, and with it.
double InnerWidth(const QWidget* widget);
double InnerHeight(const QWidget* widget);
double OuterWidth(const QWidget* widget);
double OuterHeight(const QWidget* widget);

// Puts a widget at a place within its parent's border; what would cover that border is cut off. With a
// negative width or height the widget stays as it is.
void Place(QWidget* widget, double left, double top, double width, double height);

} // namespace platform
