/*
 * Feeds typed command lines to the engine and checks what comes out: the events that Send returns,
 * the boxes and dialogs that Host records, and the engine's own getters. The fixture derives from
 * Rig, so a test starts with its own engine, temporary folder and event record. Within a test the
 * parameters, data folder and selected file carry over from one line to the next, so the order of
 * lines and table rows matters.
 */
#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/base/LetterCase.h"
#include "tests/sampler/engine/Rig.h"
#include "tests/support/CaseNames.h"

namespace sampler {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

struct CommandsTest : testing::Test, Rig {};

TEST_F(CommandsTest, InitializeSetsTheDataFolderAndBothParameters) {
    EXPECT_THAT(Send("initialize"), ElementsAre("DataFolderSet " + Folder.Path("Data"), "ResidueSet 0",
                                                "Response Residue parameter set to 0", "ModulusSet 2",
                                                "Response Modulus parameter set to 2"));
}

// Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while 0.4 comes to 0 and is
// refused. A refused value leaves the parameter as it was.
TEST_F(CommandsTest, LinesSetTheParametersOrEndInABox) {
    const struct {
        const char* Line;
        const char* ResidueAndModulus;
        const char* Box = "";
    } cases[] = {
        {"Modulus 2.5", "7/2"},
        {"  MOD   3.5x ", "7/4"},
        {"Set set m 32767", "7/32767"},
        {"res -2", "-2/9"},
        {"R abc", "0/9"},
        {"Modulus=3", "7/9"},
        {"Modulus 0.4", "7/9", "Modulo must be an integer numeric value"},
        {"Modulo", "7/9", "Modulo must be an integer numeric value"},
        {"Residue", "7/9", "Residue must be an integer numeric value"},
        {"Modulus 40000", "7/9", "Unable to process command: Modulus 40000 -Overflow"},
        {"Set r -32769", "7/9", "Unable to process command: r -32769 -Overflow"},
        {" no  Such ", "7/9", "Invalid command: \r\n\r\n no  Such "},
        {"", "7/9", "Invalid command: \r\n\r\n"},
        {"Set", "7/9", "Invalid command: \r\n\r\n"},
        {"5", "7/9", "Invalid command: \r\n\r\nShow Line 5"},
    };
    for (const auto& [line, parameters, box] : cases) {
        // Puts both parameters back to 7 and 9, so a row shows only its own line's effect.
        Send("Residue 7|Modulus 9");
        // The overflow fails Interpret when Modulus is typed directly; under Set the box appears
        // but Interpret still returns true. The string_view makes this a comparison of text, not
        // of pointers.
        EXPECT_EQ(Root.Interpret(line), std::string_view(line) != "Modulus 40000") << line;
        EXPECT_EQ(Concat(Root.Residue(), '/', Root.Modulo()), parameters) << line;
        EXPECT_EQ(Join(Host.TakeBoxes(), "|"), box) << line;
    }
    // A refused value raises the Response event alone, without ModulusSet.
    EXPECT_THAT(Send("M -1"), ElementsAre("Response Modulo must be an integer numeric value"));
}

TEST_F(CommandsTest, TheSampleIsNamedAfterTheSecondWordInProperCase) {
    EXPECT_EQ(Root.OutputFileSpec(), "");
    Send("Init");
    // The last row relies on the one before it, whose Residue -2 and Modulus 3 are still in force.
    // A name without a dot, such as My, serves as both stem and extension, and a folder typed
    // before the name does not reach the sample's path.
    const std::pair<const char*, const char*> cases[] = {
        {"select DATA.CSV", "Data/Data.Res0.Mod2.csv"},
        {"Sel archive.tar.gz", "Data/Archive.tar.Res0.Mod2.gz"},
        {"Sel \xC3\xA9LAN.txt", "Data/\xC3\x89lan.Res0.Mod2.txt"},
        {"Sel \xE9LAN.txt", "Data/\xC9lan.Res0.Mod2.txt"},
        {"Sel my file.txt|R -2|M 3", "Data/My.Res-2.Mod3.My"},
        {"Sel ..\\.profile", "Data/.Res-2.Mod3.profile"},
    };
    for (const auto& [lines, sample] : cases) {
        Send(lines);
        EXPECT_EQ(Root.OutputFileSpec(), Folder.Path(sample));
    }
}

// Each file holds its own name. Files whose names are the same without regard to case count as one.
TEST_F(CommandsTest, ATypedNameSelectsThatFileWhateverItsLetters) {
    const std::vector<std::vector<std::string>> groups = support::CaseNameGroups(".txt", 300);
    for (size_t group = 0; group < groups.size(); ++group) {
        // A folder for each group keeps names of different groups from meeting.
        const std::string folder = Concat("G", group);
        for (const std::string& name : groups[group])
            Folder.Write(Concat(folder, "/", name), name);
        Root.SetFilePath(Folder.Path(folder));
        for (const std::string& name : groups[group]) {
            Send("Select " + name);
            // The content read back tells which file was chosen, since a file holds its own name.
            ASSERT_TRUE(EqualsNoCase(ReadFile(Root.FileSpec()), name)) << name << " " << Root.FileSpec();
        }
    }

    // Init inside Select moves the data folder back from the last group's folder to Data.
    Select("");
    Folder.Write("Data/kilim.txt", "kilim");
    Folder.Write("Data/k\xC4\xB0lim.txt", "k\xC4\xB0lim");
    Send("Select k\xC4\xB0lim.txt|Split");
    EXPECT_EQ(Folder.Read("Data/K\xC4\xB0lim.Res0.Mod2.txt"), "k\xC4\xB0lim\r\n");
}

TEST_F(CommandsTest, DialogsStartAtTheDataFolderAndCountOnlyWhenAccepted) {
    Send("Init");
    // Choices are used up in order: the first Setup and Select are cancelled, the second pair
    // accepted. Cancelled dialogs are recorded too, so the accepted ones stand at 2 and 3.
    Host.DialogChoices = {std::nullopt, std::nullopt, "/samples", "/logs/bIG.txt"};
    EXPECT_THAT(Send("Setup|Select"), IsEmpty());
    EXPECT_THAT(Send("Setup|Select"), ElementsAre("DataFolderSet /samples", "InputSelected /logs/bIG.txt"));
    EXPECT_THAT(Host.DialogsShown.at(2), ElementsAre("frmSetup", Folder.Path("Data")));
    EXPECT_THAT(Host.DialogsShown.at(3),
                ElementsAre("frmLocateFile", "Select the input file to split", "/samples"));
    // The sample goes to the data folder, not beside the input, and a name picked in the dialog
    // keeps its letters.
    EXPECT_EQ(Root.OutputFileSpec(), "/samples/bIG.Res0.Mod2.txt");
}

TEST_F(CommandsTest, OnlyAHandlerCanRefuseAnExit) {
    EXPECT_THAT(Send("Stop|Cancel|Abort|Quit"), IsEmpty());
    EXPECT_THAT(Host.Boxes, IsEmpty());
    EXPECT_THAT(Send("Exit"), ElementsAre("QueryShutdown 0", "Shutdown"));
    Handlers.On(Root.QueryShutdown, [](bool& cancel) { cancel = true; });
    // The second x asks again with cancel back at 0, so a refusal holds for one attempt only.
    EXPECT_THAT(Send("x|x"), ElementsAre("QueryShutdown 0", "QueryShutdown 0"));
}

TEST_F(CommandsTest, ShellAndHelpGoToTheDesktop) {
    Send("Shell a.TXT ignored|Sh a.txt|Run a.txt|Exec a.txt|Execute a.txt|h");
    EXPECT_EQ(Host.Opened, std::vector<Texts>(5, {"A.txt"}));
    ASSERT_EQ(Host.Boxes.size(), 1U);
    EXPECT_EQ(Host.Boxes[0].Title, " Command Grammar Help");
    EXPECT_THAT(Split(Host.Boxes[0].Text, CrLf),
                testing::AllOf(testing::SizeIs(13), testing::Contains(std::string(73, '_'))));
}

} // namespace
} // namespace sampler
