/*
 * Draws on a recording plot and compares the lines, ellipses and texts it collected. Y grows
 * downwards, so a ray at 90 degrees has negative y values. Rays start on a circle of radius 1000
 * and grow outwards, while the limits and the reference are drawn inside it.
 */
#include <cmath>

#include "tests/topic/engine/Core.h"

namespace topic::test {
namespace {

struct PlotTest : CoreTest {
    // Each line that is more than a dot: its colour value and its ends in whole units.
    Texts Drawn() const {
        Texts lines;
        for (const auto& [from, to, ink] : plot.Lines) {
            // Angles without members give lines of no length. The ends are rounded because a sine
            // or cosine that should be 0 can come out slightly off it.
            if (from != to)
                lines.push_back(Concat(ink, ": ", std::lround(from.X), ' ', std::lround(from.Y), " to ",
                                       std::lround(to.X), ' ', std::lround(to.Y)));
        }
        return lines;
    }
};

TEST_F(PlotTest, RaysGrowWithTheirMembersAnticlockwiseFromTheRight) {
    Open({"a\t0", "b\t360", "c\t90", "d\t-10"});
    engine.UI().PlotMembers(*Selected());
    // Just two of the 361 lines have any length. Each member adds 30, and 360 falls on 0, so a and
    // b together give 60. The member at -10 gets no ray.
    EXPECT_EQ(plot.Lines.size(), 361U);
    EXPECT_THAT(Drawn(), ElementsAre("0: 1000 0 to 1060 0", "0: 0 -1000 to 0 -1030"));

    // The unreadable record is passed over and blanks around numbers are accepted. The last
    // record, 270,1, has no separator after it and is not drawn.
    engine.UI().PlotRadialData("broken; 180 , 2 ;270,1", ";", ",");
    EXPECT_THAT(Drawn(), ElementsAre("0: -1000 0 to -1060 0"));
}

TEST_F(PlotTest, TheCursorNeverCrossesZeroAndTheReferenceIsRed) {
    Open({});
    Do("90, 90");
    engine.UI().PlotSelectors(Selected());
    // Both limits lie on the same ray at 90, which gives two equal lines. The third, from 800 to
    // 820, is the cursor.
    EXPECT_THAT(Drawn(), ElementsAre("16711680: 0 -800 to 0 -960", "16711680: 0 -800 to 0 -960",
                                     "16711680: 0 -800 to 0 -820"));
    plot.Clear();
    // The range from 270 to 0 would take the cursor across zero, so only the limits are drawn,
    // with the reference at 180.
    Do("270, 0|180");
    engine.UI().PlotSelectors(Selected());
    EXPECT_THAT(Drawn(),
                ElementsAre("255: 0 0 to -950 0", "16711680: 800 0 to 960 0", "16711680: 0 800 to 0 960"));
    EXPECT_EQ(plot.Ellipses.at(0).Radius, 60);
}

TEST_F(PlotTest, WithNothingSelectedShowDrawsTheMarkAndALineAtZero) {
    Do("Show");
    EXPECT_THAT(Drawn(), ElementsAre("255: 0 0 to 950 0"));
    ASSERT_EQ(plot.Ellipses.size(), 1U);
    EXPECT_EQ(plot.Ellipses[0].Ink, 16711680U);
}

TEST_F(PlotTest, AFileOfRadialsIsDrawnUnderItsName) {
    Open({});
    // Only a counts here. Reading members turns an angle that is no number into 0, but c adds
    // nothing to the ray at 0, whose length stays 30.
    Write("rays.txt", engine.Tabular().MembersStringToRadialsString(Lines({"a\t360", "b", "c\tx"})));
    engine.UI().PlotFile(Path("rays.txt"));
    EXPECT_THAT(Drawn(), ElementsAre("0: 1000 0 to 1030 0"));
    EXPECT_EQ(plot.Texts.at(0).Text, "rays");
    // A missing file is told on the plot itself, by its name without folder or extension.
    engine.UI().PlotFile(Path("gone.txt"));
    EXPECT_EQ(plot.Texts.at(0).Text, "No radial data file: gone");
}

TEST_F(PlotTest, TheBitmapGoesToTheCurrentFolderAndTheClipboard) {
    Write("Plot.bmp", "old");
    Do("save bmp plot");
    EXPECT_EQ(Read("Plot.bmp"), plot.BitmapFile());
    EXPECT_EQ(plot.Clipboard, plot.BitmapFile());

    // A read-only file makes the write fail, which shows an error box. Save Bmp without a name
    // fails as a command instead, hence the second box.
    std::filesystem::permissions(Path("Plot.bmp"), std::filesystem::perms::owner_read);
    Do("Save Bitmap plot");
    EXPECT_FALSE(engine.Interpret("Save Bmp"));
    EXPECT_THAT(host.TakeBoxes(),
                ElementsAre(StartsWith("Error: Unable to save the image referenced to a bitmap of filespec"),
                            StartsWith("Unable to process command: DUVRAN.iFnUI.SavePictureToBMPFile: ")));
}

} // namespace
} // namespace topic::test
