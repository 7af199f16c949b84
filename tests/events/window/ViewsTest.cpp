/*
 * Draws atoms and compounds through Views onto a recording surface, then compares the shapes,
 * labels and hot spots left behind. A drawing fills both the surface and the spots, and replaces
 * what the last one left there.
 */
#include <cmath>

#include "events/window/Views.h"
#include "platform/base/Numbers.h"
#include "tests/events/engine/Rig.h"
#include "tests/support/RecordingSurface.h"

namespace events {
namespace {

using namespace platform;
using testing::ElementsAre;

struct ViewsTest : testing::Test, Rig {
    // Each as "colour x,y radius", in the order drawn.
    Texts Shapes() const {
        Texts shapes;
        for (const auto& shape : surface.Ellipses) {
            // Ink is tested first, so a link marker is a link whatever its aspect.
            const char* kind = shape.Ink == colors.Link ? "link" : shape.Aspect == 1 ? "atom" : "body";
            shapes.push_back(Concat(kind, ' ', At(shape.Centre), ' ', NumberText(shape.Radius)));
        }
        return shapes;
    }

    Texts Labels() const {
        Texts labels;
        for (const auto& label : surface.Texts)
            labels.push_back(Concat(label.Text, ' ', At(label.At)));
        return labels;
    }

    std::string SpotAt(int x, int y) const {
        std::int64_t number = 0;
        NodeType type{};
        if (!spots.HitTest(x, y, number, type))
            return "none";
        // Add takes numbers from 0 and HitTest gives them back from 1.
        return Concat(type == NodeType::Atom ? "atom " : "compound ", number - 1);
    }

    static std::string At(Point at) { return NumberText(at.X) + ',' + NumberText(at.Y); }

    support::RecordingSurface surface;
    clsHotSpots spots;
    Colors colors;
    Views views{surface, spots, colors, space, host.Generator()};
};

TEST_F(ViewsTest, TheTopicSpaceSizesAtomsByDepthAndLeavesOutThoseWithoutLinks) {
    atoms.SetAsString("1\t1\t1\tLone\r\n\r\n100\t-200\t800\tAnn\tx\ty\r\nfar\t300\t1e9\tBad\tx");
    space.SetLegend(1);
    // A second generator from the host repeats the first draw of the one inside views, so the test
    // can work out the angles.
    Random draws = host.Generator();
    const double start = std::nearbyint(draws.Next() * 360);
    // Ann's depth of 800 gives a radius of 82; the arms are three radii long, 246, and the circles
    // at their ends a fifth of one, 16.4.
    const auto tip = [&](double degrees) {
        const double radians = (start + degrees) * 3.14159 / 180;
        return Concat("link ", std::lround(100 + std::cos(radians) * 246), ',',
                      std::lround(-200 - std::sin(radians) * 246), " 16.4");
    };
    views.DrawAtomSpace(atoms);

    EXPECT_THAT(Shapes(), ElementsAre(tip(184), tip(369), "body 100,-200 82", testing::EndsWith(" 10"),
                                      "body 0,300 50"));
    EXPECT_EQ(surface.Lines.size(), 3U);
    EXPECT_THAT(Labels(), ElementsAre("Ann 70,-225", "Bad -30,275"));
    EXPECT_EQ(SpotAt(100, -200), "atom 2");
    EXPECT_EQ(SpotAt(1, 1), "none");
}

// 400 arms are 0.9 of a degree apart and 1000 ring places 0.36, so a step cut to whole degrees
// would be 0 and pile them all up at the start.
TEST_F(ViewsTest, ArmsAndRingsKeepTurningHoweverManyThereAre) {
    atoms.SetAsString("0\t0\t0\tAnn" + std::string(400, '\t'));
    views.DrawAtomSpace(atoms);
    ASSERT_EQ(surface.Lines.size(), 400U);
    EXPECT_NE(surface.Lines[398].To, surface.Lines[399].To);

    atoms.SetAsString("0\t0\t0\tAnn");
    views.DrawCompound(clsCompound("x\t" + Join(Texts(1000, "0"), Tab)));
    EXPECT_EQ(SpotAt(0, 500), "atom 0");
}

// x lists two atoms and fans out one; y lists one and fans out none. Z differs from z in case, so
// it gets neither fan nor spot.
TEST_F(ViewsTest, TheAtomViewFansOutOnlyALinksOwnCompound) {
    atoms.Compounds().SetAsString("y\t0\r\nx\t0\t1\r\nz\t0\t1\t2");
    space.SetLegend(2);
    views.DrawAtom("9\t9\t9\tAnn\tx\ty\tZ");

    EXPECT_THAT(Shapes(), ElementsAre("atom 25,-599 40", "link 0,-350 16", "link -320,142 16",
                                      "link 260,234 16", "atom 0,0 50"));
    EXPECT_THAT(Labels(), ElementsAre("x 20,-330", "y -300,162", "Z 280,254", "Ann 40,40"));
    EXPECT_THAT((Texts{SpotAt(0, -350), SpotAt(-320, 142), SpotAt(260, 234), SpotAt(0, 0)}),
                ElementsAre("compound 1", "compound 0", "none", "none"));

    space.SetLegend(3);
    atoms.Clear();
    views.DrawAtom("9\t9\t9\tAnn\tx");
    EXPECT_THAT(Labels(), ElementsAre("Ann 40,40"));
    EXPECT_EQ(SpotAt(0, -350), "none");
}

// Atoms 7 and 8 do not exist, yet they keep their places on the ring and a body without a label. A
// member that is no number has no body but keeps its place too, which puts Bob at the bottom of
// the second ring.
TEST_F(ViewsTest, TheCompoundViewRingsItsAtomsAndReportsMissingOnesOnce) {
    atoms.SetAsString("0\t0\t0\tAnn\tx\ty\tz\r\n0\t0\t0\tBob\tx");
    space.SetLegend(2);
    log.clear();
    views.DrawCompound(clsCompound("x\t0\t7\t8\t1"));

    EXPECT_THAT(Shapes(),
                ElementsAre("link 118,-720 16", "link -72,-739 16", "body 0,-500 50", "body -500,-17 50",
                            "body -35,499 50", "body 497,52 50", "link 0,0 16"));
    EXPECT_THAT(Labels(), ElementsAre("x 20,20", "Ann 60,-440", "Bob 557,112"));
    EXPECT_EQ(SpotAt(497, 52), "atom 1");
    EXPECT_THAT(log, ElementsAre("Error:Dysfunction in clsAtoms.GetElement: Subscript out of range"));

    space.SetLegend(0);
    views.DrawCompound(clsCompound("x\tnone\t1"));
    EXPECT_THAT(Shapes(), ElementsAre("body -44,498 50", "link 0,0 16"));
    EXPECT_THAT(Labels(), ElementsAre());
}

// A spot is a square reaching less than 50 each way: -49,49 hits and -50,0 does not. At 10,10 both
// the first atom and the compound match, and the later one is given. The distance to the last spot
// does not fit 32 bits and must not wrap into a match.
TEST_F(ViewsTest, EverySpotIsTestedAgainstThePointerAndTheLastMatchWins) {
    spots.Add(0, 0, 0, NodeType::Atom);
    spots.Add(1, 40, 40, NodeType::Compound);
    spots.Add(2, 80, 80, NodeType::Atom);
    spots.Add(3, INT32_MIN, INT32_MAX, NodeType::Atom);
    EXPECT_THAT((Texts{SpotAt(10, 10), SpotAt(-49, 49), SpotAt(-50, 0), SpotAt(0, -50)}),
                ElementsAre("compound 1", "atom 0", "none", "none"));
}

} // namespace
} // namespace events
