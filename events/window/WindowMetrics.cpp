#include <algorithm>

#include "events/window/Options.h"
#include "events/window/frmEventZolvance.h"
#include "platform/base/Numbers.h"
#include "platform/qt/Twips.h"

// The main window's settings, and its layout, which unlike the frame's keeps the splits inside the window.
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

} // namespace

void frmEventZolvance::RestoreWindowMetrics(kit::WindowState defaultState) {
    const Settings metrics = Section(mOptions.MetricsSection);
    kit::RestorePlacement(this, metrics, defaultState);
    const auto split = [&](std::string_view key, int fallback) {
        const std::optional<std::string> stored = metrics.Read(key);
        return stored ? TryWhole<std::int32_t>(*stored).value_or(0) : fallback;
    };
    const kit::Splits& defaults = mOptions.DefaultSplits;
    mStoredSplits = {split("VertSplitUpper", defaults.Upper), split("VertSplitLower", defaults.Lower),
                     split("HorzSplit", defaults.Horizontal)};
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
    // A window that comes back maximised is first laid out at its normal size, which must not cut the splits.
    if (mStoredSplits) {
        VertSplit = {mStoredSplits->Upper, mStoredSplits->Lower};
        HorzSplit = mStoredSplits->Horizontal;
    }
    HorzSplit = Clamped(HorzSplit, InnerHeight(this) - mOptions.Bar.Height - LeastLowerBand);
    MainFrame::LayoutBands();
    LayoutPanes(Upper);
    LayoutPanes(Lower);
}

void frmEventZolvance::LayoutPanes(int band) {
    VertSplit.at(band) = Clamped(VertSplit.at(band), InnerWidth(this) - LeastRightPane);
    MainFrame::LayoutPanes(band);
}

void frmEventZolvance::paintEvent(QPaintEvent* event) {
    mStoredSplits.reset();
    MainFrame::paintEvent(event);
}

} // namespace events
