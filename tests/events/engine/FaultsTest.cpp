/*
 * Disturbs the engine with lines typed inside its loops, damaged files and failing file
 * operations, then checks the files, the notifications and the state left behind. The seeded tests
 * build a new Rig for each seed, while the last one repeats Extract on a single loaded engine.
 */
#include "tests/events/engine/Rig.h"
#include "tests/support/FileFaults.h"

namespace events {
namespace {

using namespace platform;
using namespace support;

const std::string GoodCompounds = Lines({"x\t0", "y\t0\t2"});

// The positions are random, so only their form is compared. The blank line between Ann and Cy is
// Bob's, and the pattern has to match the whole file.
void ExpectWholeAtoms(const Rig& rig) {
    EXPECT_THAT(rig.host.Folder.Read(TopicAtoms),
                testing::MatchesRegex("(-?[0-9]+\t){3}Ann\tx\ty\r\n\r\n(-?[0-9]+\t){3}Cy\ty\r\n"));
}

TEST(FaultsTest, NoLineIdleOrWithinALoopSpoilsTheFiles) {
    ForEachSeed(60, [](Mischief& mischief) {
        Rig rig;
        rig.host.CancelDialogs(100);
        rig.Do("Init");
        for (int round = 0; round < 6; ++round) {
            for (int typed = 0; typed < 3; ++typed) {
                const std::string line = mischief.Below(8) == 0 ? "Subsume .01" : AnyLine(mischief);
                // The line is captured by value because it runs later, inside the loop started by
                // the next Do, when this variable is gone.
                rig.host.AtPump(1 + mischief.Below(3), [&rig, line] { rig.engine.Interpret(line); });
            }
            rig.Do(mischief.OneOf("Extract|Subsume .1|Init"));
            rig.Do(AnyLine(mischief));
            EXPECT_EQ(rig.host.Folder.Read(TopicCompounds), GoodCompounds);
            ExpectWholeAtoms(rig);
            EXPECT_FALSE(rig.space.Subsuming());
            EXPECT_EQ(rig.host.CurrentPointer(), Pointer::Default);
        }
    });
}

TEST(FaultsTest, MangledFilesAreReportedByTheListsAndNeverFailALine) {
    ForEachSeed(150, [](Mischief& mischief) {
        Rig rig;
        rig.host.CancelDialogs(1);
        // Must come before Spoil, which can pick the atoms or compounds and needs them to exist.
        rig.host.PutExtracted();
        rig.host.Spoil(mischief);
        rig.host.Spoil(mischief);
        for (const char* line : {"Init", "Subsume .02", "Extract", "Subsume .02"})
            EXPECT_THAT(rig.Do(line), testing::Each(testing::Not(testing::HasSubstr("Unable to process"))));
    });
}

TEST(FaultsTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
    const std::string old = "old\r\n";
    Rig rig;
    rig.Do("Init");
    FailEachFileOperation(
        [&] {
            // Written anew for each attempt, so that a file left alone can be told from one that
            // was saved.
            rig.host.Folder.Write(TopicAtoms, old);
            rig.host.Folder.Write(TopicCompounds, old);
        },
        [&] { rig.Do("Extract"); },
        [&](bool struck) {
            const std::string heard = Join(rig.log, "\n");
            const bool compoundsFailed = Contains(heard, "Box:--Compounds data could not be saved");
            const bool atomsFailed =
                Contains(heard, "Error:--Save failed: extracted atoms have not been saved");
            // The two saves are independent: either may fail alone, but one is reported exactly
            // when a fault struck.
            EXPECT_EQ(compoundsFailed || atomsFailed, struck);
            EXPECT_EQ(rig.host.Folder.Read(TopicCompounds), compoundsFailed ? old : GoodCompounds);
            if (atomsFailed)
                EXPECT_EQ(rig.host.Folder.Read(TopicAtoms), old);
            else
                ExpectWholeAtoms(rig);
            // Links, members, atoms and compounds; a leftover from a broken save would make five.
            EXPECT_EQ(rig.host.Folder.Files().size(), 4U);
        });
}

} // namespace
} // namespace events
