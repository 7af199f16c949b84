/*
 * Checks how member files and folders become topics: which lines are accepted, how names match,
 * where topics are placed and how far loading follows the disk. Also covered are the limits in
 * size and what a topic keeps once its graph is gone. Most cases build folders under Data, load
 * them and look topics up by path or by name.
 */
#include "tests/topic/engine/Core.h"

namespace topic::test {
namespace {

using TopicsTest = CoreTest;

TEST_F(TopicsTest, MembersAreReadLenientlyAndOnceEach) {
    // Lines without exactly one tab or without a name are dropped, and so is a name already taken
    // in another case. Angles lose whole turns, so 400 becomes 40 and -370 becomes -10. Halves go
    // to the even number, 12.5 to 12 and 13.5 to 14. Text that is no number gives 0, and so does
    // 40000, which is beyond 16 bits.
    const AtomsRef atoms = engine.Tabular().DeserializeMembers(
        Lines({"abc\t400", "", "ABC\t9", "Q\t7\t8", "no tab", "\t30", " x\twide", "h\t12.5", "i\t 13.5 ",
               "j\t-370", "k\t360", "l\t40000"}));
    EXPECT_EQ(engine.Tabular().SerializeMembers(*atoms),
              Lines({"abc\t40", " x\t0", "h\t12", "i\t14", "j\t-10", "k\t0", "l\t0"}));
    // Members are found by name in any case or by a position that counts from 1. There are seven,
    // so position 8 gives null.
    EXPECT_EQ(atoms->Item("H"), atoms->Item(3));
    EXPECT_EQ(atoms->Item(8), nullptr);
}

TEST_F(TopicsTest, NamesAndPathsMatchInAnyCaseOfTheirLetters) {
    // The same letter is written in UTF-8 in the first two names and as a single byte in the last
    // two. Case is ignored within each form, but the two forms stay different names.
    const AtomsRef atoms = engine.Tabular().DeserializeMembers(
        Lines({"\xC3\x84rger\t1", "\xC3\xA4RGER\t2", "\xC4rger\t3", "\xE4RGER\t4"}));
    EXPECT_EQ(engine.Tabular().SerializeMembers(*atoms), Lines({"\xC3\x84rger\t1", "\xC4rger\t3"}));

    Open({"a\t1"});
    Do("(0, 9)->\xC3\x96l");
    EXPECT_EQ(engine.Access().GetTopic("\\A1\\\xC3\xB6L"), Selected());
    EXPECT_EQ(engine.Access().FindTopic("\xC3\xB6l"), Selected());
}

TEST_F(TopicsTest, FoldersLoadDepthFirstOntoRowsThatLaterCutsContinue) {
    for (const char* folder : {"A1/B2/C3", "A1/B1/C2", "A1/B1/.C1"})
        host.Folder.MakeFolder(Concat("Data/", folder));
    // A members file with nothing but an empty line gives an empty list, while a folder without
    // the file, such as B2, has a null one.
    Write("A1/Members.txt", "\r\n");
    Texts created;
    listening.On(engine.TopicCreated, [&](const TopicRef& topic) {
        created.push_back(Concat(topic->Path(), ' ', topic->Metrics.x, ' ', topic->Metrics.Y));
    });

    EXPECT_THAT(Do("Load"), ElementsAre("Topic Graph Cleared", "Topic Graph A1 loaded"));
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_NE(root.Topic->Atoms, nullptr);
    EXPECT_EQ(engine.Access().GetTopic("\\a1\\b2")->Atoms, nullptr);
    Do("B1|(0, 9)->c4");
    // Y depends on depth alone: 500, 1200, 1900. Within a row each new topic stands 500 to the
    // right of the last one placed there, whatever its parent, so c4 follows C3 at 1500 and lands
    // on 2000.
    EXPECT_THAT(created, ElementsAre("\\A1 500 500", "\\A1\\B1 500 1200", "\\A1\\B1\\.C1 500 1900",
                                     "\\A1\\B1\\C2 1000 1900", "\\A1\\B2 1000 1200", "\\A1\\B2\\C3 1500 1900",
                                     "\\A1\\B1\\c4 2000 1900"));
}

TEST_F(TopicsTest, LoadingStaysInTheDataFolderAndOutOfLoops) {
    host.Folder.MakeFolder("Data/A1/B1");
    host.Folder.MakeFolder("Data/A1/..\\..");
    host.Folder.MakeFolder("Shelf");
    // The targets are relative to the folder that holds the link. top and back lead round to A1
    // again, root leads to the whole disk, and Kept leads to the Shelf folder beside Data.
    const std::pair<const char*, const char*> links[] = {{"A1/B1/top", ".."},
                                                         {"A1/B1/root", "/"},
                                                         {"A1/Kept", "../../Shelf"},
                                                         {"../Shelf/back", "../Data/A1"}};
    for (const auto& [link, target] : links)
        std::filesystem::create_directory_symlink(target, Path(link));
    Do("Load");

    for (const char* line : {"Load ..", "Load ../Shelf", "Load A1\\..\\..", "Load /"})
        EXPECT_FALSE(engine.Interpret(line)) << line;
    // Kept is loaded as a topic, but its link back to A1 is not followed. The refused loads leave
    // the loaded graph as it was.
    EXPECT_THAT(TopicPaths(), ElementsAre("\\A1", "\\A1\\B1", "\\A1\\Kept"));
}

TEST_F(TopicsTest, NeitherMembersNorSiblingsEndAtSixteenBits) {
    // Above 32,767, the largest signed 16-bit number. The 70 folders do the same for positions,
    // since the next sibling stands at 71 * 500 = 35,500.
    constexpr int MemberCount = 33'000;
    Texts members;
    for (int i = 0; i < MemberCount; ++i)
        members.push_back(Concat('m', i, "\t0"));
    for (int i = 0; i < 70; ++i)
        host.Folder.MakeFolder(Concat("Data/A1/B", i));
    Open(members);
    EXPECT_THAT(engine.Tabular().SerializeRadials(*Selected()->Atoms), StartsWith("0\t33000\r\n1\t0\r\n"));
    EXPECT_THAT(Do("(0, 0)->All"),
                Contains("Extraction of selected member atoms for All complete. 33000 members extracted."));
    EXPECT_EQ(Selected()->Metrics.x, 71 * 500);
}

TEST_F(TopicsTest, ARenamedTopicKeepsItsKeyAndOneThatOutlivesItsGraphItsPath) {
    Open({"a\t1"});
    Do("(0, 9)->B8");
    const TopicRef child = Selected();
    child->Name = "B9";
    // The lookup by path still uses the key from when the topic was made, while the lookup by name
    // sees the new name.
    EXPECT_EQ(engine.Access().GetTopic("\\A1\\B8"), child);
    EXPECT_EQ(engine.Access().FindTopic("b9"), child);

    const std::weak_ptr<iTopic> parent = child->Structure.Parent();
    Do("Clear");
    // The child does not keep its parent alive, so its path has to come out right without the
    // parent.
    EXPECT_TRUE(parent.expired());
    EXPECT_EQ(child->Path(), "\\A1\\B9");
}

TEST_F(TopicsTest, AFullListOfConsiderationsStillRecordsTheSelection) {
    iFnContext& context = engine.Context();
    Open({"a\t1"});
    // name99 is the last that fits, and name100 is dropped without an error or pushing out an
    // earlier one.
    for (int i = 2; i <= 100; ++i)
        context.ConsiderAs(Concat("name", i), Selected());
    EXPECT_NE(context.Consideration("NAME99"), nullptr);
    EXPECT_EQ(context.Consideration("name100"), nullptr);
    Do("(0, 9)->B8");
    // The entry for the selection has its place already, so a full list does not stop it from
    // moving to B8.
    EXPECT_EQ(context.Consideration("selected")->Topic->Name, "B8");
}

} // namespace
} // namespace topic::test
