/*
 * Runs Subsume lines through the engine and checks where the atoms end, what is logged and how
 * cycles are counted. Each test sets up atoms and compounds, sends a line with Do and compares the
 * results. The cycle total runs on from one line to the next, so the expected totals depend on the
 * order of the runs within a test.
 */
#include "tests/events/engine/Rig.h"

namespace events {
namespace {

using namespace platform;
using testing::ElementsAre;

struct SubsumptionTest : testing::Test, Rig {
    static std::string Stopped(int total) {
        return Concat("Subsumption of link structures stopped with ", total, " cycles total");
    }

    const std::string started = "Subsuming compound structures...";
    const std::string canceled = "Subsumption of Atoms and Compounds canceled from command line";
};

// One cycle takes 500 to 450, and 205 to 184.5, stored as 184. 112 moves and 111 stays, so the
// limit lies between them; 222 and -222 cancel when cubed with their signs, so that atom stays
// too.
TEST_F(SubsumptionTest, AnAtomMovesATenthUnlessItsSignedCubesPutItWithinReach) {
    // Two atoms opposite each other, so that their centre is 0.
    const std::array<const char*, 3> cases[] = {
        {"500\t0\t205", "-500\t0\t-205", "450\t0\t184"},
        {"112\t0\t0", "-112\t0\t0", "101\t0\t0"},
        {"111\t0\t0", "-111\t0\t0", "111\t0\t0"},
        {"222\t-222\t0", "-222\t222\t0", "222\t-222\t0"},
    };
    atoms.Compounds().SetAsString("x\t1\t2");
    for (const auto& [first, second, moved] : cases) {
        atoms.SetAsString(Concat("700\t7\t7\tOut\r\n", first, "\tAnn\tx\t\r\n", second, "\tBob\tx"));
        Do("Subsume .001");
        EXPECT_EQ(atoms.GetElement(1), Concat(moved, "\tAnn\tx\t"));
        EXPECT_EQ(atoms.GetElement(0), "700\t7\t7\tOut");
    }
    EXPECT_THAT(progress,
                ElementsAre("Subsumption cylce: 4", "Subsumption cylce: 4", "Subsumption cylce: 4"));
}

TEST_F(SubsumptionTest, ItRelaxesInMemoryOnly) {
    host.PutExtracted();
    Do("Init");
    const std::string saved = host.Folder.Read(TopicAtoms);
    Do("Subsume");
    EXPECT_THAT(atoms.DataArray(), ElementsAre("-94\t-75\t0\tAnn\tx\ty", "", "94\t75\t0\tCy\ty"));
    EXPECT_EQ(host.Folder.Read(TopicAtoms), saved);
}

// 0.25 allows 250 cycles, which redraw at 100, 200 and 250; a negative number or a word falls back
// to 1000. The third run goes from 1250 to 2250 with 10 redraws, not 11, because hundredths are
// counted from its own start.
TEST_F(SubsumptionTest, TheLimitIsInThousandsAndEveryHundredthAndTheLastCycleRedraw) {
    const std::tuple<const char*, int, int> runs[] = {{"Subsume", 1000, 10},
                                                      {"Subsume 0.25", 1250, 3},
                                                      {"Subsume -2", 2250, 10},
                                                      {"Subsume abc", 3250, 10}};
    atoms.Compounds().SetAsString("");
    for (const auto& [line, total, redraws] : runs) {
        Texts expected(redraws, "SpaceChanged");
        expected.insert(expected.begin(), started);
        expected.push_back(Stopped(total));
        EXPECT_EQ(Do(line), expected);
        EXPECT_EQ(progress.back(), Concat("Subsumption cylce: ", total));
    }
}

TEST_F(SubsumptionTest, AFailureEndsTheRunUncounted) {
    const std::array<const char*, 3> cases[] = {
        {"Subsume 2x", "x\t0", "Type mismatch"},       {"Subsume 1e9", "x\t0", "Overflow"},
        {"Subsume", "x\t0\t1", "Type mismatch"},       {"Subsume", "x\t2\t3", "Overflow"},
        {"Subsume", "x\t9", "Subscript out of range"},
    };
    // Atom 0 has plain coordinates, so the first two lines fail on their argument alone. The later
    // compounds reach "far", the coordinates of 1e12 and an atom 9 that does not exist.
    atoms.SetAsString("0\t0\t0\r\n0\tfar\t0\r\n1e12\t0\t0\r\n-1e12\t0\t0");
    for (const auto& [line, compound, reason] : cases) {
        atoms.Compounds().SetAsString(compound);
        EXPECT_THAT(Do(line), testing::IsSupersetOf(
                                  Texts{Concat("Error in clsFunctionality.SubsumeCompounds: ", reason),
                                        "Box:Unable to subsume link structures"}));
        EXPECT_FALSE(space.Subsuming());
    }
    EXPECT_EQ(space.SubsumptionCycles(), 0);
}

TEST_F(SubsumptionTest, AnyLineCancelsARunAndASecondRunEndsTheFirst) {
    host.AtPump(50, [&] { engine.Interpret("Show Space"); });
    EXPECT_THAT(Do("Subsume"), ElementsAre(started, canceled, "Space", Stopped(50)));

    // The inner 20 cycles are added first, 50 + 20 = 70, and the outer run adds its own 7 when it
    // regains control. Until then the space still counts as subsuming.
    host.AtPump(7, [&] {
        engine.Interpret("Subsume .02");
        EXPECT_TRUE(space.Subsuming());
    });
    EXPECT_THAT(Do("Subsume"),
                ElementsAre(started, canceled, started, "SpaceChanged", Stopped(70), Stopped(77)));
    EXPECT_FALSE(space.Subsuming());
}

} // namespace
} // namespace events
