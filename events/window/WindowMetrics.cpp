#include <algorithm>

#include "events/window/Options.h"
#include "events/window/frmEventZolvance.h"
#include "platform/base/Numbers.h"
#include "platform/qt/Twips.h"

// The main window's settings, and its layout, which unlike the frame's keeps the panes inside the window.
// The splits stay where the user put them: a window too small for them lays its panes out as near to them
// as it can, and they come back when the window does.
namespace events {

using namespace platform;

namespace {

constexpr int LeastSplit = 400;
constexpr int LeastLowerBand = 400;
constexpr int LeastRightPane = 800;

Settings Section(std::string_view name) {
    return {std::string(ProgramTitle), std::string(name)};
}

// In a window too small for both bounds the lower one holds.
int Clamped(int split, double most) {
    return std::max(std::min(split, static_cast<int>(most)), LeastSplit);
}

// Lays the frame out with the split kept inside `most`, and leaves the split as it was.
template <typename Layout>
void WithSplitInside(int& split, double most, Layout layout) {
    split = std::max(split, LeastSplit);
    const int chosen = split;
    split = Clamped(chosen, most);
    layout();
    split = chosen;
}

} // namespace

void frmEventZolvance::RestoreWindowMetrics(kit::WindowState defaultState) {
    const Settings metrics = Section(mOptions.MetricsSection);
    const auto split = [&](std::string_view key, int fallback) {
        const std::optional<std::string> stored = metrics.Read(key);
        return stored ? TryWhole<std::int32_t>(*stored).value_or(0) : fallback;
    };
    const kit::Splits& defaults = mOptions.DefaultSplits;
    VertSplit = {split("VertSplitUpper", defaults.Upper), split("VertSplitLower", defaults.Lower)};
    HorzSplit = split("HorzSplit", defaults.Horizontal);
    kit::RestorePlacement(this, metrics, defaultState);
    ComponentColor = RestoreColors(Section("Colors"));
    ApplyColors();
}

void frmEventZolvance::SaveWindowMetrics() {
    MainFrame::SaveWindowMetrics();
    SaveColors(ComponentColor, Section("Colors"));
}

void frmEventZolvance::LayoutBands() {
    if (isMinimized())
        return;
    WithSplitInside(HorzSplit, InnerHeight(this) - mOptions.Bar.Height - LeastLowerBand,
                    [this] { MainFrame::LayoutBands(); });
    LayoutPanes(Upper);
    LayoutPanes(Lower);
}

void frmEventZolvance::LayoutPanes(int band) {
    WithSplitInside(VertSplit.at(band), InnerWidth(this) - LeastRightPane,
                    [this, band] { MainFrame::LayoutPanes(band); });
}

} // namespace events
