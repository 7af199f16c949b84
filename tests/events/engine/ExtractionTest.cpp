/*
 * Runs extractions on chosen members and links and compares the two files they write. For each
 * member the extraction looks up its line in the links, puts three random coordinates before it to
 * make an atom, and adds the atom's position to the compound of each link on that line. A member
 * without a line gives a blank atom. Both lists are saved beside the loaded members file.
 */
#include <filesystem>

#include "platform/base/Numbers.h"
#include "tests/events/engine/Rig.h"
#include "tests/support/FileFaults.h"

namespace events {
namespace {

using namespace platform;
using support::Lines;
using testing::ElementsAre;
using testing::IsSupersetOf;

struct ExtractionTest : testing::Test, Rig {};

// Names match by case, so A finds nothing and a takes its first line. Compounds stand in order of
// first use: atom 0 adds y, the empty link and Y; atom 2 then adds x, extends y to 0 and 2, and
// enters 2 twice under x because its line names x twice.
TEST_F(ExtractionTest, EachMemberTakesTheFirstLineWithItsExactName) {
    host.Put(TopicMembers, {"c\t1", "A\t2", "a", "d\t4", "none\t5"});
    host.Put(DataLinks, {"a\tx\ty\tx", "c\ty\t\tY", "a\tlater", "d"});
    // Taken before Init, so that it yields the same draws as the extraction.
    Random draws = host.Generator();
    const auto placed = [&](const char* linkLine) {
        std::string line;
        // Each axis lies between -800 and 800; a draw of 0.25 gives 400 - 800 = -400. The calls
        // below run in member order, and members without a line use up no draws.
        for (int axis = 0; axis < 3; ++axis)
            Append(line, Round<int>(draws.Next() * 1600) - 800, '\t');
        return line + linkLine;
    };
    Do("Init");

    EXPECT_EQ(host.Folder.Read(TopicAtoms),
              Lines({placed("c\ty\t\tY"), "", placed("a\tx\ty\tx"), placed("d"), ""}));
    EXPECT_EQ(host.Folder.Read(TopicCompounds), Lines({"y\t0\t2", "\t0", "Y\t0", "x\t2\t2"}));
    EXPECT_THAT(progress, ElementsAre("Extracting 5 atom records...", "Extracting atom record 2...",
                                      "Extracting atom record 2..."));
    EXPECT_THAT(host.Pointers, ElementsAre(Pointer::Hourglass, Pointer::Default));
}

// Only an empty line that the search meets counts. With a and b as members, looking for b runs
// into the gap in the links; with a alone, the match comes first and the files are saved. Empty
// lists are no failure.
TEST_F(ExtractionTest, AnEmptyLineThatIsReachedEndsItAndNothingIsSaved) {
    struct Case {
        Texts Members, Links;
        bool Saved;
    };
    const Case cases[] = {
        {{"a", "", "b"}, {"a\tx"}, false},
        {{"a", "b"}, {"a\tx", "", "b\tx"}, false},
        {{"none"}, {"", "a"}, false},
        {{"a"}, {"a\tx", "", "b\tx"}, true},
        {{}, {"a\tx"}, true},
        {{"a"}, {}, true},
    };
    for (const Case& each : cases) {
        Rig rig;
        rig.host.Put(TopicMembers, each.Members);
        rig.host.Put(DataLinks, each.Links);
        const Texts heard = rig.Do("Init");
        EXPECT_EQ(rig.host.Folder.Has(TopicAtoms), each.Saved);
        EXPECT_EQ(rig.host.Folder.Has(TopicCompounds), each.Saved);
        EXPECT_EQ(heard.back() != "Box:Unable to extract atoms and compounds", each.Saved);
        // Holds for the stopped extractions too: the list has a place for each member.
        EXPECT_EQ(rig.atoms.Count(), std::ssize(each.Members));
        EXPECT_EQ(rig.host.CurrentPointer(), Pointer::Default);
    }

    // Cy is done at position 0 before the empty member stops the loop, so Ann's x is never added.
    host.Put(TopicMembers, {"Cy", "", "Ann"});
    Do("Init");
    EXPECT_THAT(atoms.Compounds().DataArray(), ElementsAre("y\t0")) << "what was built so far stays";
}

TEST_F(ExtractionTest, ClearedListsDoNotReplaceTheFiles) {
    host.PutExtracted();
    Do("Init");
    Do("Clear");
    EXPECT_THAT(Do("Extract"), ElementsAre("CompoundsCleared",
                                           "Error:Error in clsAtoms.ExtractAtoms: Subscript out of range",
                                           "Box:Unable to extract atoms and compounds"));
    EXPECT_EQ(host.Folder.Read(TopicCompounds), Lines({"x\t0", "y\t0\t2"}));
}

// The whole command line is the members file's path, blanks and all.
TEST_F(ExtractionTest, BothFilesGoToTheFolderOfTheLoadedMembers) {
    Do("Init");
    host.Arguments = host.Put("Data/B 2/Members.txt", {"Dee\t1"});
    // The command line is read again here, so the new topic needs no second Init.
    Do("Load Members");
    Do("Ec");
    EXPECT_EQ(host.Folder.Read(TopicCompounds), Lines({"x\t0", "y\t0\t2"}));
    EXPECT_EQ(host.Folder.Read("Data/B 2/Compounds.txt"), Lines({"z\t0"}));
    EXPECT_THAT(host.Folder.Read("Data/B 2/Atoms.txt"), testing::EndsWith("\tDee\tz\r\n"));
}

TEST_F(ExtractionTest, ATopicNamedFromItsOwnFolderKeepsItsAtoms) {
    host.PutExtracted();
    host.Arguments = "./Members.txt";
    // The current folder belongs to the whole process, so it is put back for later tests; EXPECT
    // rather than ASSERT lets that happen after a failure too.
    const std::filesystem::path formerFolder = std::filesystem::current_path();
    std::filesystem::current_path(host.Folder.Path("Data/A1"));
    EXPECT_THAT(Do("Init"), IsSupersetOf({"Load Atoms complete", "Load Compounds complete"}));
    std::filesystem::current_path(formerFolder);
}

TEST_F(ExtractionTest, TheAtomsAreSavedEvenWhenTheCompoundsCannotBe) {
    const support::FileFaults faults(FileOperation::OpenToWrite, "Compounds.txt");
    EXPECT_THAT(Do("Init"),
                IsSupersetOf({"Box:--Compounds data could not be saved to file ~/Data/A1/Compounds.txt",
                              "AtomsExtracted"}));
    EXPECT_TRUE(host.Folder.Has(TopicAtoms));
}

TEST_F(ExtractionTest, LinesThatChangeTheListsWaitForItsEnd) {
    Do("Init");
    // Set after Init, so that the lines are typed during Extract and not during the first
    // extraction. Show Space acts at once, the other two after AtomsExtracted.
    host.AtPump(2, [&] {
        for (const char* line : {"Set Clear", "Load Links", "Show Space"})
            engine.Interpret(line);
    });
    Texts heard = Do("Extract");
    std::erase_if(heard, [](const std::string& entry) {
        return entry != "Space" && entry != "AtomsExtracted" && entry != "SpaceCleared" &&
               entry != "LinksLoaded";
    });
    EXPECT_THAT(heard, ElementsAre("Space", "AtomsExtracted", "SpaceCleared", "LinksLoaded"));
}

TEST_F(ExtractionTest, ThereIsNoCeilingOnAtomsOrCompounds) {
    Texts members;
    Texts links;
    // 33,000 goes beyond 32,767, the largest signed 16-bit number. The remainder 999 occurs at
    // 999, 16999 and 32999, so v0 gathers these after its own 0.
    for (int i = 0; i < 33'000; ++i) {
        members.push_back(Concat('m', i));
        links.push_back(Concat('m', i, "\tv", i, i % 16'000 == 999 ? "\tv0" : ""));
    }
    host.Put(TopicMembers, members);
    host.Put(DataLinks, links);
    Do("Init");
    EXPECT_THAT(Do("Show Link 0"), ElementsAre("Link:v0\t0\t999\t16999\t32999"));
    EXPECT_THAT(Do("Show Link 32999"), ElementsAre("Link:v32999\t32999"));
    EXPECT_EQ(Do("Subsume").back(), "Subsumption of link structures stopped with 1000 cycles total");
}

} // namespace
} // namespace events
