/*
 * Checks the commands that write member files: Extract, which takes the names from the imported
 * pairs, the cut of a degree range into a child topic, and Residue, which gathers what the
 * children leave over. Tests compare the responses, the message boxes, the topics and the files.
 * Answers for the overwrite question are queued before the command that asks it.
 */
#include "tests/topic/engine/Core.h"

namespace topic::test {
namespace {

using ExtractionTest = CoreTest;

TEST_F(ExtractionTest, TakesEachWholeNameOnceAndTheNewestFirst) {
    // Covers a name inside another (art in party), names that differ only in case, repeated names,
    // an empty line and a pair with an empty half. Five names remain.
    Write("Paired.txt", Lines({"party**art", "", "art**", "Art**1", "2**party"}));
    Do("Import");
    EXPECT_THAT(Do("Extract"), ElementsAre("Extracting unique members from Paired.txt...",
                                           "Extracted Atoms saved to " + Path("A1/Members.txt"),
                                           "Extraction of member atoms complete. 5 members extracted.",
                                           "Topic Graph Cleared", "Topic Graph A1 loaded"));

    // A second generator pinned alike repeats the engine's draws in the order the names are met.
    // Inserting at the front then puts the newest first; a draw of 0.5 gives degree 181.
    platform::Random same;
    same.Pin(1);
    std::string expected;
    for (const char* name : {"party", "art", "Art", "1", "2"})
        expected.insert(0, Concat(name, '\t', static_cast<int>(same.Next() * 360) + 1, "\r\n"));
    EXPECT_EQ(Read("A1/Members.txt"), expected);
    EXPECT_EQ(engine.Data().AtomsStringBuffer() + "\r\n", expected);
}

TEST_F(ExtractionTest, KeepsToItsPairsWhenOthersAreImportedMeanwhile) {
    Texts pairs;
    for (int i = 100; i < 220; ++i)
        pairs.push_back(Concat('a', i, "**b", i));
    Write("Paired.txt", Lines(pairs));
    Do("Import");
    // The 120 pairs in memory give 240 names. The new file is imported in the middle of the
    // extraction, which must neither lose names nor gain x and y.
    Write("Paired.txt", "x**y");
    TypeAtPump(3, "Import");
    EXPECT_THAT(Do("Extract"), Contains("Extraction of member atoms complete. 240 members extracted."));
    EXPECT_THAT(progress,
                ElementsAre("Extracting atoms... 0", "Extracting atoms... 100", "Extracting atoms... 200"));
}

TEST_F(ExtractionTest, AsksBeforeItReplacesAFile) {
    Open({"old\t1"});
    host.Answers = {Answer::No, Answer::Yes};
    Do("Extract");
    EXPECT_EQ(Read("A1/Members.txt"), "old\t1\r\n");
    EXPECT_EQ(host.Boxes.at(0).Default, Answer::No);
    EXPECT_THAT(host.TakeBoxes(), ElementsAre("Overwrite the Members.txt file for Topic A1?"));

    // Nothing was imported, so the confirmed extraction finds no names and leaves just a line end
    // in the file.
    EXPECT_THAT(Do("Extract"), Not(Contains(StartsWith("Extracted Atoms saved"))));
    EXPECT_EQ(Read("A1/Members.txt"), "\r\n");
}

TEST_F(ExtractionTest, ASegmentHoldsBothEndsAndNeverWraps) {
    Open({"a\t5", "b\t40", "c\t10", "d\t41", "e\t350"});
    EXPECT_THAT(Do("(10, 40)->b8"),
                ElementsAre("Extracting selected member atoms from A1",
                            "Extraction of selected member atoms for b8 complete. 2 members extracted.",
                            "Topic selected: b8"));
    EXPECT_EQ(Read("A1/b8/Members.txt"), Lines({"b\t40", "c\t10"}));
    // A range that wrapped past zero would take a at 5 and e at 350; with the start above the end,
    // nobody is taken.
    Do("A1|300,20->None");
    EXPECT_EQ(Read("A1/None/Members.txt"), "\r\n");
}

TEST_F(ExtractionTest, CuttingAgainGivesTheSameTopicItsNewMembers) {
    Open({"a\t5", "b\t100"});
    Do("(0, 9)->B8");
    const TopicRef child = Selected();
    int created = 0;
    listening.On(engine.TopicCreated, [&](const TopicRef&) { ++created; });
    host.Answers = {Answer::Yes};
    // The name is matched without regard to case, so b8 finds B8. The .001 is a single step, whose
    // save adds a second line end, which shows that the topic may still write its file after the
    // new cut.
    Do("A1|(90, 110)->b8|Cluster .001");
    EXPECT_EQ(Selected(), child);
    EXPECT_EQ(Read("A1/B8/Members.txt"), "b\t100\r\n\r\n");
    EXPECT_EQ(created, 0);
    Do("A1|(0, 9)->Next");
    EXPECT_EQ(Selected()->Metrics.x, 1000);
}

TEST_F(ExtractionTest, ATopicCutAgainKeepsTheNameItWasGivenAndReadsTheFolderItCameFrom) {
    Open({"a\t5", "b\t100"});
    Do("(0, 9)->B9");
    const TopicRef child = Selected();
    // Only the topic's name changes; its folder stays B9, which is how the second cut finds it
    // again and picks up C1 below it.
    child->Name = "Birds";
    Write("A1/B9/C1/Members.txt", "c\t1\r\n");
    host.Answers = {Answer::Yes};
    EXPECT_EQ(Do("A1|(90, 110)->B9").back(), "Topic selected: Birds");
    EXPECT_EQ(Selected(), child);
    EXPECT_EQ(SelectedMembers(), "b\t100\r\n");
    EXPECT_EQ(engine.Tabular().SerializeMembers(*engine.Access().FindTopic("C1")->Members()), "c\t1\r\n");
}

TEST_F(ExtractionTest, TheResidueComparesWholeNamesAndLeavesItselfOut) {
    Open({"ab\t5", "b\t100", "c\t200"});
    // B8 takes ab. The residue must still hold b, although ab contains that letter.
    Do("(0, 9)->B8|A1");
    EXPECT_THAT(Do("Residue"),
                ElementsAre("Extracting residual member atoms from A1",
                            "2 residual members of topic A1 extracted to topic R", "Topic selected: R"));
    // B9 is new and asks nothing, so No goes to the first Residue, which leaves R with b and c.
    // Yes goes to the second, which drops c, now in B9, but keeps b, as being in R itself does not
    // count.
    host.Answers = {Answer::No, Answer::Yes};
    Do("A1|(200, 200)->B9|A1|Residue");
    EXPECT_EQ(SelectedMembers(), Lines({"b\t100", "c\t200"}));
    Do("A1|Residue");
    EXPECT_EQ(SelectedMembers(), "b\t100\r\n");
    EXPECT_EQ(Read("A1/R/Members.txt"), "b\t100\r\n");
    // For a residue of another name, R counts like any child, so b is taken too and nothing is
    // left.
    Do("A1|res rest");
    EXPECT_EQ(Read("A1/Rest/Members.txt"), "\r\n");
}

TEST_F(ExtractionTest, ANameThatIsNoFolderNameWritesNothing) {
    Open({"a\t5"});
    for (const char* name : {"..", ".", "../x", "..\\A1", "a:b"}) {
        for (const char* command : {"(0, 9)->", "Residue "}) {
            EXPECT_THAT(Do(Concat("A1|", command, name)), Contains(StartsWith("Unable to save"))) << name;
            EXPECT_THAT(host.TakeBoxes(), ElementsAre(StartsWith("Unable to save"))) << name;
        }
    }
    EXPECT_THAT(TopicPaths(), ElementsAre("\\A1"));
    // The list covers the whole host folder, so a file written outside Data would show as well.
    EXPECT_THAT(host.Folder.Files(), ElementsAre("Data/A1/Members.txt"));
}

TEST(Extraction, AFailedWriteHasItsOwnWordsAndLeavesNoTopicBehind) {
    const std::string atoms = "Unable to save the Atoms extracted from Paired.txt to";
    const std::string residue = "Unable to save the residual members to: ";
    // An empty Response means that the failure is told in a box only. Existed puts an old file in
    // place first, which for some commands changes the wording.
    const struct {
        std::string Line, Folder;
        bool Existed;
        std::string Response, Box;
    } cases[] = {
        {"Extract", "A1", true, atoms + " ", atoms + ": "},
        {"Extract", "A1", false, atoms + ": ", atoms + ": "},
        {"(0, 9)->B8", "Top/B8", true, "", "Unable to save the Atoms Selected to: "},
        {"(0, 9)->B8", "Top/B8", false, "Unable to save the extractted members to: ", atoms + ": "},
        {"Residue", "Top/R", true, residue, residue},
        {"Residue", "Top/R", false, residue, residue},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(Concat(each.Line, each.Existed ? " again" : ""));
        // Each case gets its own engine and folder, so no file or topic carries over.
        Core core;
        const std::string file = each.Folder + "/Members.txt";
        core.Write("Top/Members.txt", "a\t5");
        core.Do("Load Top|Top");
        if (each.Existed)
            core.Write(file, "old");
        core.host.Answers = {Answer::Yes};

        // Set up after the files are written, so that only the command's own write fails.
        const FileFaults full(FileOperation::Write, "Members.txt");
        Texts failures = core.Do(each.Line);
        std::erase_if(failures, [](const std::string& text) { return !text.starts_with("Unable"); });
        EXPECT_EQ(failures, each.Response.empty() ? Texts() : Texts{each.Response + core.Path(file)});
        EXPECT_EQ(core.host.Boxes.back().Text, each.Box + core.Path(file));
        // A folder made for the failed write must go again, while one that was there before must
        // stay.
        EXPECT_EQ(core.host.Folder.Has("Data/" + each.Folder), each.Existed);
        EXPECT_EQ(core.TopicPaths().size(), 1U);
    }
}

} // namespace
} // namespace topic::test
