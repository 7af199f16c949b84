/*
 * Checks the pull between two atoms by itself, then whole clustering runs typed as commands on
 * members extracted from Paired.txt. The fixture plants groups and notes the topic's step count
 * whenever a run reports changed places. Tests break into a run by queuing work for a numbered
 * pump, then compare responses, step counts and Members.txt with the members in memory. The radial
 * run saves to that file; the run in space leaves it alone.
 */
#include <algorithm>
#include <set>

#include "tests/topic/engine/Core.h"
#include "topic/engine/Clustering.h"

namespace topic::test {
namespace {

// Twelve members make 12 * 11 / 2 = 66 pairs a group, so the file holds 264 pairs over 48 members.
constexpr int GroupCount = 4;
constexpr int GroupSize = 12;

// A top topic of four groups, each paired within itself only.
struct ClusteringTest : CoreTest {
    // Subscribes only after the extraction, so nothing raised by the setup is noted. A change
    // without a topic is noted as -1.
    ClusteringTest() {
        Texts pairs;
        for (int group = 0; group < GroupCount; ++group) {
            for (int first = 0; first < GroupSize; ++first) {
                for (int second = first + 1; second < GroupSize; ++second)
                    pairs.push_back(Concat(Name(group, first), "**", Name(group, second)));
            }
        }
        Write("Paired.txt", Lines(pairs));
        Do("Import|Extract|A1");
        const auto note = [this](const TopicRef& topic) {
            checkpoints.push_back(topic ? topic->Meta.Iters : -1);
        };
        listening.On(engine.AtomDistributionChangedRadial, note);
        listening.On(engine.AtomDistributionChanged3D, note);
    }

    // Adding 10 gives each member two digits, 10 to 21, so no name begins another, as g0.1 would
    // begin g0.11.
    static std::string Name(int group, int member) { return Concat('g', group, '.', 10 + member); }

    std::vector<std::int64_t> checkpoints;
};

// For 350 and 10 the plain difference is 340, so the way across zero, 360 - 340 = 20, is taken.
int DegreesApart(int a, int b) {
    return std::min(std::abs(a - b), FullCircle - std::abs(a - b));
}

TEST(Attraction, OnTheCircleTakesTheShortWay) {
    // Each atom moves a third of the shorter arc, rounded up: 0 and 100 move 34 each, to 34 and
    // 66, while 350 and 10 move 7 each across zero. At 0 and 180 both ways are equally long, and
    // the first atom goes upwards.
    const std::array<std::int16_t, 4> cases[] = {{10, 40, 20, 30},    {40, 10, 30, 20}, {350, 10, 357, 3},
                                                 {200, 10, 257, 313}, {359, 1, 0, 0},   {0, 180, 60, 120},
                                                 {77, 77, 77, 77},    {0, 100, 34, 66}};
    for (const auto& [fromA, fromB, toA, toB] : cases) {
        clsAtom a;
        clsAtom b;
        a.SetDegree(fromA);
        b.SetDegree(fromB);
        AttractRadially(a, b);
        EXPECT_EQ(std::pair(a.Degree(), b.Degree()), std::pair(toA, toB)) << fromA << ' ' << fromB;
    }
}

TEST(Attraction, InSpaceMovesTheSecondTowardsTheFirstsNewPlace) {
    clsAtom a;
    clsAtom b;
    b.x = 90, b.Y = 200, b.Z = -60;
    // On x the first atom goes to 90 / 3 = 30, then the second goes a third of the remaining 60,
    // from 90 to 70. Measured from the first's old place it would land on 60.
    AttractInSpace(a, b);
    EXPECT_THAT((std::array{a.x, a.Y, a.Z, b.x, b.Y, b.Z}), ElementsAre(30, 67, -20, 70, 155, -47));

    // The first atom still stands at 30, 67, -20, so the two now differ by 3, 4 and 5. The
    // distance must not depend on which is given first.
    b.x = 33, b.Y = 71, b.Z = -15;
    EXPECT_EQ(iFnMetrics().AtomicDistance(a, b), 6);
    EXPECT_EQ(iFnMetrics().AtomicDistance(b, a), 6);
}

TEST_F(ClusteringTest, PlantedGroupsGatherAtDistinctDegrees) {
    // Loading again after the run makes the degrees below come from the saved file, not from what
    // the run left in memory.
    Do("Cluster 30|Load|A1");
    const auto degreeOf = [&](int group, int member) {
        return Selected()->Atoms->Item(Name(group, member))->Degree();
    };
    // The two limits keep groups from touching: around 10 and 13, members lie within 9 to 11 and
    // 12 to 14.
    for (int group = 0; group < GroupCount; ++group) {
        for (int member = 1; member < GroupSize; ++member)
            EXPECT_LE(DegreesApart(degreeOf(group, member), degreeOf(group, 0)), 1) << Name(group, member);
        for (int other = 0; other < group; ++other)
            EXPECT_GT(DegreesApart(degreeOf(group, 0), degreeOf(other, 0)), 2) << group << ' ' << other;
    }
}

TEST_F(ClusteringTest, InSpaceTheGroupsGatherAndNothingIsSaved) {
    Do("C 1|Randomize");
    // Randomize sets the step count back to 0 and raises the same event, hence the second entry.
    EXPECT_THAT(checkpoints, ElementsAre(1000, 0));
    const std::string saved = Read("A1/Members.txt");
    EXPECT_EQ(saved, SelectedMembers() + "\r\n");
    const auto places = [&] {
        std::set<int> across;
        for (const clsAtom& atom : *Selected()->Atoms) {
            EXPECT_TRUE(atom.x >= -2100 && atom.x <= 2900) << atom.x;
            across.insert(atom.x);
        }
        return across.size();
    };
    // Some of the 48 scattered members may share an x by chance, so a few repeats are allowed.
    // After the run at most 2 * 4 = 8 places may remain.
    EXPECT_GT(places(), 40U);
    EXPECT_EQ(Do("cluster3d 30").back(), "30000 3D Clustering iterations completed");
    EXPECT_LE(places(), 2U * GroupCount);
    EXPECT_EQ(Read("A1/Members.txt"), saved);
}

// The noted counts are the topic's total over all its runs: after 25,000 steps, C 0.5 adds 500 and
// notes 25,500. The run in space takes whole thousands, so 2.5 gives 2000 steps and 27,500.
TEST_F(ClusteringTest, TheLimitIsInThousandsWithACheckpointEveryTenAndAtTheEnd) {
    const struct {
        const char* Line;
        const char* Closing;
        std::vector<std::int64_t> Checkpoints;
    } cases[] = {
        {"Cluster 25", "Clustering iterations completed: 25000", {10'000, 20'000, 25'000}},
        {"C 0.5", "Clustering iterations completed: 500", {25'500}},
        {"C 5abc", "Clustering iterations completed: 0", {}},
        {"C 1e30", "Clustering iterations completed: 0", {}},
        {"C3D 2.5", "2000 3D Clustering iterations completed", {27'500}},
        {"C3D 0.4", "0 3D Clustering iterations completed", {}},
    };
    for (const auto& [line, closing, expected] : cases) {
        EXPECT_THAT(Do(line), ElementsAre("Clustering in progress...", "Iteration enabled",
                                          "Iteration disabled", closing));
        EXPECT_EQ(std::exchange(checkpoints, {}), expected) << line;
    }
    EXPECT_EQ(plot.Clears, 4);
    EXPECT_EQ(Do("Cluster -3").back(), "Clustering iterations completed: 100000");
}

// The checkpoints between do not wait for the disk; what a run ends with is on it, the last save's file
// before its rename and its folder after, or the last checkpoint when Stop ended the run before its end.
TEST_F(ClusteringTest, OnlyTheCheckpointsBetweenDoNotWaitForTheDisk) {
    const Texts finalSave = {"Sync Members.txt", "Rename Members.txt", "FlushFolder A1"};
    const Texts checkpoint = {"Rename Members.txt"};
    const Texts settled = {"Sync Members.txt", "FlushFolder A1"};
    // A StopAtPump of 0 lets the run finish. Stopped at 15,000, a run has its checkpoint of 10,000
    // still to settle; stopped at 5,000 it has saved nothing, so there is nothing to flush.
    const struct {
        const char* Line;
        long StopAtPump;
        std::vector<Texts> Noted;
    } cases[] = {
        {"Cluster 25", 0, {checkpoint, checkpoint, finalSave}},
        {"Cluster 10", 0, {finalSave}},
        {"Cluster 25", 15'000, {checkpoint, settled}},
        {"Cluster 25", 5'000, {}},
        {"Rnd", 0, {finalSave}},
    };
    for (const auto& [line, stopAt, noted] : cases) {
        if (stopAt)
            TypeAtPump(stopAt, "Stop");
        support::DiskLog log;
        Do(line);
        Texts expected;
        for (const Texts& each : noted)
            expected.insert(expected.end(), each.begin(), each.end());
        EXPECT_EQ(log.Take(), expected) << line << " stopped at " << stopAt;
    }

    // A failing sync ends the final save before its rename, so the old file stays. In the stopped
    // run the checkpoint does not sync, and the fault only shows when the run settles it.
    const FileFaults unflushable(FileOperation::Sync, "Members.txt", EIO);
    const std::string beforeRun = Read("A1/Members.txt");
    EXPECT_EQ(Do("Cluster 10").back(), "Unable to save the members to: " + Path("A1/Members.txt"));
    EXPECT_EQ(Read("A1/Members.txt"), beforeRun);
    TypeAtPump(15'000, "Stop");
    EXPECT_EQ(Do("Cluster 25").back(), "Unable to save the members to: " + Path("A1/Members.txt"));
}

// The run's last word is whether its members are in the file, however many responses came between.
TEST_F(ClusteringTest, ARunWhoseMembersWereNotSavedSaysSoAtItsEnd) {
    const std::string unsaved = "Unable to save the members to: " + Path("A1/Members.txt");
    // With 0 the fault lasts the whole run and is told at 10,000 and at the end, but not again at
    // 20,000. Lifted at 15,000, it has spoiled the first checkpoint only.
    for (const int mended : {0, 15'000}) {
        std::optional<FileFaults> full;
        full.emplace(FileOperation::Write, "Members.txt");
        if (mended)
            host.AtPump(mended, [&] { full.reset(); });
        const Texts told = Do("Cluster 25");
        EXPECT_EQ(std::ranges::count(told, unsaved), mended ? 1 : 2);
        EXPECT_EQ(told.at(2), unsaved) << "as soon as the first save fails";
        EXPECT_EQ(told.back(), mended ? "Clustering iterations completed: 25000" : unsaved);
        EXPECT_EQ(Read("A1/Members.txt") == SelectedMembers() + "\r\n", mended != 0);
    }
}

TEST_F(ClusteringTest, StopLeavesTheFileAtTheLastCheckpoint) {
    std::string atCheckpoint;
    // This pump still sees the members as the checkpoint at 10,000 saved them. Moving one
    // afterwards sets memory apart from the file, so a save on stopping would show.
    host.AtPump(10'001, [&] {
        atCheckpoint = SelectedMembers() + "\r\n";
        Selected()->Atoms->Item(1)->SetDegree(0);
    });
    TypeAtPump(10'002, "Start 5|S");
    EXPECT_THAT(Do("Cluster"),
                ElementsAre("Clustering in progress...", "Iteration enabled",
                            "Selection cannot be changed during iteration", "Iteration disabled",
                            "Iteration disabled", "Clustering iterations completed: 10002"));
    EXPECT_EQ(Selected()->Meta.Iters, 10'002);
    EXPECT_EQ(Selected()->Meta.SelectStart, 5);
    EXPECT_EQ(Read("A1/Members.txt"), atCheckpoint);
    EXPECT_NE(SelectedMembers() + "\r\n", atCheckpoint);
}

TEST_F(ClusteringTest, AClearOrAnotherRunEndsTheRun) {
    // The inner run does its full 1000 steps within the outer run's seventh pump. The topic's
    // count then ends as the outer run's 7, not 1007.
    TypeAtPump(7, "Cluster 1");
    const Texts nested = Do("Cluster");
    EXPECT_THAT(nested, Contains("Clustering iterations completed: 1000"));
    EXPECT_EQ(nested.back(), "Clustering iterations completed: 7");
    EXPECT_EQ(Selected()->Meta.Iters, 7);

    Do("(0, 359)->B8");
    TypeAtPump(5, "Clear");
    EXPECT_EQ(Do("Cluster").back(), "Clustering iterations completed: 5");
    EXPECT_EQ(Selected()->Path(), "\\A1\\B8");
}

TEST_F(ClusteringTest, AnImportDuringARunCountsFromTheNextStep) {
    const std::string before = SelectedMembers();
    std::string atImport;
    // Without pairs nothing attracts, so once the empty file is imported the rest of the 2000
    // steps must leave the members where they are.
    Write("Paired.txt", "");
    host.AtPump(50, [&] {
        Do("Import");
        atImport = SelectedMembers();
    });
    Do("Cluster 2");
    EXPECT_NE(atImport, before);
    EXPECT_EQ(SelectedMembers(), atImport);
}

TEST_F(ClusteringTest, WithoutMembersOnlyTheRadialRunCountsItsSteps) {
    Open({});
    EXPECT_THAT(Do("C3d 1"),
                ElementsAre("Clustering in progress...", "Iteration enabled", "Iteration disabled"));
    EXPECT_EQ(Do("C 1").back(), "Clustering iterations completed: 1000");
    EXPECT_EQ(Read("A1/Members.txt"), "\r\n");
    Do("Clear");
    // With the topic cleared as well, the run in space says nothing at all, while the radial one
    // still counts.
    EXPECT_THAT(Do("C3d 1"), IsEmpty());
    EXPECT_EQ(Do("C 1").back(), "Clustering iterations completed: 1000");
}

TEST_F(ClusteringTest, AFileThatIsNotTheTopicsOwnIsNeverOverwritten) {
    const auto expectRefused = [this](const std::string& file) {
        const std::string content = Read(file);
        // The run tells it when it meets it and again at its end.
        for (const auto& [line, tellings] : {std::pair{"Cluster 21", 2}, {"Rnd", 1}}) {
            const Texts told = Do(line);
            EXPECT_EQ(std::ranges::count(told, "Unable to save the members to: " + Path(file)), tellings)
                << file;
            EXPECT_EQ(told.back(), "Unable to save the members to: " + Path(file)) << file;
        }
        EXPECT_EQ(Read(file), content);
    };

    // The data path moves after the topic was loaded, so the file now at its place holds members
    // it never read.
    Write("Other/A1/Members.txt", "theirs\t1\r\n");
    root.DataPath = Path("Other");
    expectRefused("Other/A1/Members.txt");
    // This path is the data folder spelled another way, so the file is still the topic's own and
    // the save goes through.
    root.DataPath = Path("Other/..");
    EXPECT_THAT(Do("Rnd"), IsEmpty());
    root.DataPath = host.Folder.Path("Data");

    Do("(0, 99)->B8|A1|(100, 359)->B9");
    // B9 is selected here, and its new name leads to the folder of its sibling B8.
    Selected()->Name = "B8";
    expectRefused("A1/B8/Members.txt");

    host.Answers = {Answer::Yes};
    // Extract rewrites the file under the running topic, and what it wrote must outlast that run.
    TypeAtPump(10'000, "Extract");
    Do("A1|Cluster");
    EXPECT_EQ(Read("A1/Members.txt"), engine.Data().AtomsStringBuffer() + "\r\n");
    expectRefused("A1/Members.txt");

    {
        // The fault ends with this block, before the check: the save is refused because the topic
        // never read its file, not because reading still fails.
        const FileFaults unreadable(FileOperation::Read, "Members.txt");
        Do("Load|A1");
    }
    expectRefused("A1/Members.txt");
}

} // namespace
} // namespace topic::test
