/*
 * Draws the members as grey circles and keeps a scale that fits the plot to the page. Layout runs
 * once at construction and again on each resize, and DrawInSpace draws in the scale it last set.
 */
#include "topic/window/PlotPage.h"

#include <algorithm>

#include <QLabel>

#include "platform/qt/Controls.h"
#include "platform/qt/Twips.h"
#include "topic/engine/iFnUI.h"

namespace topic {

using namespace platform;

namespace {

constexpr int CaptionHeight = 315;
constexpr double AtomRadius = 20;
constexpr double GreyPerRadius = 16;

// Randomize spreads the members over the page's width in plot units, which must stay a 16-bit number.
constexpr double MostPlotWidths = 4;

} // namespace

PlotPage::PlotPage(QWidget* parent)
    : DrawingBox(parent),
      lblRadialPlot(MakeLabel(this, "lblRadialPlot", " Radial Plot", SansFont(NormalPoints, QFont::Bold))) {
    setObjectName("picRadialPlot");
    SetColors(this, Rgb(192, 255, 255));
    resize(ToPixels(PlotWidth, PlotWidth));
    Layout();
    mSubscriptions.On(Resized, [this] { Layout(); });
}

void PlotPage::DrawInSpace(const clsAtoms& atoms) {
    Clear();
    for (const clsAtom& atom : atoms) {
        // Clamped before the cast, which is undefined for values out of range. A radius of 10
        // gives 160, and from 16 on the circle is white.
        const auto grey = static_cast<unsigned>(std::clamp(GreyPerRadius * atom.Radius, 0.0, 255.0));
        Circle({static_cast<double>(atom.x), static_cast<double>(atom.Y)}, AtomRadius, Rgb(grey, grey, grey),
               Fill::None);
    }
}

void PlotPage::Layout() {
    const double width = InnerWidth(this);
    const double height = InnerHeight(this);
    Place(lblRadialPlot, 0, 0, width, CaptionHeight);
    if (width <= 0 || height <= 0)
        return;
    // One side measures both axes, so circles stay round: a page of 1000 by 100 takes 250 and
    // shows 4 by 0.4 plot widths.
    const double side = std::clamp(height, width / MostPlotWidths, width);
    SetScale({{-PlotWidth / 2, -PlotWidth / 2}, Point{PlotWidth * width / side, PlotWidth * height / side}});
}

} // namespace topic
