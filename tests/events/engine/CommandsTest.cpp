/*
 * Types command lines into an engine on a small topic and compares the answers, in order, with
 * expected texts. Each test has its own Rig, so it begins with a fresh folder and an engine that
 * has loaded nothing until Init is typed. Within a test the lines share that engine, so later
 * expectations build on earlier lines.
 */
#include "tests/events/engine/Rig.h"

namespace events {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsSupersetOf;

struct CommandsTest : testing::Test, Rig {};

// The topic has members and links but no atoms, so loading the atoms fails and that sets off the
// extraction. Compounds are saved before atoms. Three members give three atoms, Bob's being blank,
// and the links x and y give two compounds.
TEST_F(CommandsTest, TheFirstStartLoadsExtractsAndSavesInOrder) {
    const Texts expected{
        "SpaceChanged",
        "LinksCleared",
        "LinksLoaded",
        "         Load deserialized 3 link elements from file",
        "   Links loaded from ~/Data/Links.txt",
        "Load Links complete",
        "MembersCleared",
        "MembersCleared",
        "MembersLoaded",
        "         Load deserialized 3 member elements from file",
        "   Members loaded from ~/Data/A1/Members.txt",
        "Load Members complete",
        "AtomsCleared",
        "CompoundsCleared",
        "Error:        Atoms data file unavailable",
        "    Unable to load Atoms from ~/Data/A1/Atoms.txt",
        "Unable to load atoms data file: ~/Data/A1/Atoms.txt",
        "Auto-extraction of Atoms and Compounds...",
        "CompoundsCleared",
        "CompoundsCleared",
        "CompoundsSaved",
        "        Element data saved to ~/Data/A1/Compounds.txt",
        "--Compounds data serialized during extraction to file ~/Data/A1/Compounds.txt",
        "AtomsSaved",
        "           Atoms serialized to file",
        "AtomsExtracted",
        "AtomsLoaded",
        "--Extracted 3 Atoms records saved as ~/Data/A1/Atoms.txt",
        "CompoundsCleared",
        "CompoundsLoaded",
        "SpaceChanged",
        "         Load deserialized 2 compound elements from file",
        "Compounds loaded from ~/Data/A1/Compounds.txt",
        "Load Compounds complete",
    };
    EXPECT_EQ(Do("Initialize"), expected);
    EXPECT_EQ(space.Legend(), 2);
    EXPECT_TRUE(host.Folder.Has("Data/Remarks"));

    const std::string saved = host.Folder.Read(TopicAtoms);
    // The second start loads the saved atoms. Extracting again would draw new positions and change
    // the file, hence the comparison.
    EXPECT_THAT(Do("init"),
                IsSupersetOf({"        Load deserialized 3 atom elements from file ~/Data/A1/Atoms.txt",
                              "    Atoms loaded from ~/Data/A1/Atoms.txt", "Load Atoms complete"}));
    EXPECT_EQ(host.Folder.Read(TopicAtoms), saved);
}

// The steps depend on their order. Remark brings back Cy because Show Atoms 1, Bob's blank record,
// did not replace it as the last one shown, while Rem after Show Atom -1 brings back nothing.
// Position 2.5 rounds to the even 2, and 1st is read as 1.
TEST_F(CommandsTest, EachLineHasItsEffect) {
    const std::string ann = "Atom:-500\t-400\t0\tAnn\tx\ty";
    const std::string cy = "Atom:500\t400\t0\tCy\ty";
    const std::string hint = "Box:Try 'Show Atom X' or 'Show Compound X' where X is the position in the list";
    const std::pair<const char*, Texts> steps[] = {
        {"rem", {"Remarks", "Space"}},
        {"SHOW ATOM", {ann}},
        {"Sa Conjugate 2.5", {cy}},
        {"Show Atoms 1", {"Space"}},
        {"Remark", {"Remarks", cy}},
        {"Show Link 1st", {"Link:y\t0\t2"}},
        {"Rem", {"Remarks", "Link:y\t0\t2"}},
        {"Show Atom -1", {}},
        {"Rem", {"Remarks"}},
        {"Show Atom 40000", {"Error:Dysfunction in clsAtoms.GetElement: Subscript out of range", "Atom:"}},
        {"Sc 2", {hint}},
        {"Show  Atom", {hint}},
        {"set leg 1", {"SpaceChanged"}},
        {"Set", {}},
        {"Load", {}},
        {"", {}},
        {"Legend=0", {}},
        {"Halt", {}},
        {"ListText darkGRAY", {"Color:Listtext:Darkgray"}},
        {"Arc", {"Color:Arc:"}},
        {" what ", {"Box:Invalid command: \r\n\r\n what "}},
        {"Clr",
         {"AtomsCleared", "CompoundsCleared", "CompoundsCleared", "LinksCleared", "MembersCleared",
          "SpaceCleared"}},
        {"Show Atom 0", {"Atom:"}},
        {"exec notes.TXT now", {}},
        {"x", {"Shutdown"}},
    };
    // An extraction would draw random positions, and the atom texts above could not be written
    // down.
    host.PutExtracted();
    Do("Init");
    for (const auto& [line, effect] : steps) {
        EXPECT_EQ(Do(line), effect) << line;
        EXPECT_TRUE(succeeded) << line;
    }
    // Set by "set leg 1"; the later "Legend=0" changed nothing.
    EXPECT_EQ(space.Legend(), 1);
    EXPECT_THAT(host.Opened, ElementsAre(Texts{"Notes.txt"}));

    // Subscribed only after the loop, where x still has to reach Shutdown.
    listening.On(engine.QueryShutdown, [](bool& cancel) { cancel = true; });
    EXPECT_THAT(Do("Exit"), ElementsAre());
}

// Here the error leaves the command, so Interpret returns false and one box quotes the line as
// typed, leading blank included. 40000 overflows for Legend, whereas Show Atom accepts it as a
// number and merely notifies a bad index. Compound 2 is one past the last, as x and y stand at 0
// and 1.
TEST_F(CommandsTest, AFailingLineEndsInABox) {
    const std::pair<std::string, std::string> cases[] = {
        {"Legend", "Type mismatch"},
        {" legend 40000", "Overflow"},
        {"Show Atom 1e30", "Overflow"},
        {"Show Compound 2", "Error in clsCompounds.GetCompound: Subscript out of range"},
    };
    Do("Init");
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT(Do(line), ElementsAre(Concat("Box:Unable to process command ", line, " -", reason)));
        EXPECT_FALSE(succeeded);
    }
}

TEST_F(CommandsTest, HelpHasTwoPages) {
    // Interpret is called directly because Do hands back only the boxes' text, and the titles
    // matter here.
    engine.Interpret("help COLORS");
    engine.Interpret("H Exit");
    ASSERT_EQ(host.Boxes.size(), 2U);
    EXPECT_EQ(host.Boxes[0].Title, " Color Command Grammar Help");
    EXPECT_EQ(host.Boxes[1].Title, " Command Grammar Help");
    EXPECT_EQ(Split(host.Boxes[1].Text, CrLf).size(), 15U);
}

TEST_F(CommandsTest, AMissingMembersFileAsksForAFolderAndFailuresNameThePathTried) {
    const std::string missing =
        "Error:An error occured within object space: \r\n\t"
        "         Links data file unavailable: ~/Data/Links.txt";
    // With no path on the command line a folder is asked for, and Other is empty, so that load
    // fails too.
    host.Arguments = "";
    host.Folder.Remove(DataLinks);
    host.DialogChoices = {host.Folder.MakeFolder("Other")};
    EXPECT_THAT(Do("Init"), IsSupersetOf({missing.c_str(), "   Unable to load Links from ~/Data/Links.txt",
                                          "Box:Unable to load links data file: ~/Data/Links.txt",
                                          "   Unable to load members from ~/Other/Members.txt",
                                          "Unable to load members data file: ~/Other/Members.txt",
                                          "Box:Unable to extract atoms and compounds",
                                          "Unable to load Compounds from ~/Data/Compounds.txt",
                                          "Unable to load Compounds data file: ~/Data/Compounds.txt"}));
    EXPECT_THAT(host.DialogsShown,
                ElementsAre(Texts{"frmLocateFolder", "Locate Members.txt in a Topic folder"}));
    EXPECT_THAT(host.Folder.Files(), ElementsAre(TopicMembers));

    // A cancelled dialog falls back on the file that was loaded last.
    host.DialogChoices = {host.Folder.Path("Data/A1"), std::nullopt};
    // Takes the first choice, which makes the file in A1 the last one loaded; the next line meets
    // the cancelled dialog.
    Do("Load Members");
    EXPECT_EQ(Do("Load Members").back(), "Load Members complete");
    EXPECT_EQ(space.Members().Count(), 3);
}

TEST_F(CommandsTest, AFolderChosenInSetupHoldsUntilInitializeIsTyped) {
    Do("Init");
    host.Put("Other/Links.txt", {"Bob\tq"});
    // Each Setup below uses up one choice: a folder, a cancel, and a path whose parent does not
    // exist either.
    host.DialogChoices = {host.Folder.Path("Other"), std::nullopt, host.Folder.Path("No/Such")};
    Do("Setup");
    EXPECT_THAT(space.Links().DataArray(), ElementsAre("Bob\tq"));
    EXPECT_TRUE(host.Folder.Has("Other/Remarks"));
    EXPECT_THAT(Do("Setup"), ElementsAre());
    EXPECT_THAT(Do("Setup"), testing::Contains("Box:Unable to create a Remarks folder at ~/No/Such"));
    Do("Initialize");
    // The data folder is again derived from the command line: Data/A1/Members.txt gives Data.
    EXPECT_EQ(space.DataPath(), host.Folder.Path("Data"));
}

} // namespace
} // namespace events
