#pragma once

#include "platform/qt/DrawingBox.h"
#include "topic/engine/clsAtoms.h"

class QLabel;

namespace topic {

// The page that the engine draws the radial plot on. The plot grows with the page and stays round.
class PlotPage : public platform::DrawingBox {
public:
    explicit PlotPage(QWidget* parent);

    // Shows the members at their places in space, seen from above, in place of the plot.
    void DrawInSpace(const clsAtoms& atoms);

private:
    void Layout();

    QLabel* lblRadialPlot;
    platform::Subscriptions mSubscriptions;
};

} // namespace topic
