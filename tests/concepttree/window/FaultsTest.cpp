/*
 * Puts the window through random commands, damaged files and failing file operations, and checks
 * that a project ends up either wholly old or wholly new. Random choices come from a seeded
 * source, and most checks compare snapshots of the window or contents of the folder taken before
 * and after. Because many rounds may share one window, each puts back or clears what it changed,
 * such as mangled files and unused dialog answers.
 */
#include <map>

#include "tests/concepttree/window/Builder.h"
#include "tests/support/FileFaults.h"
#include "tests/support/Mischief.h"

namespace concepttree {
namespace {

using namespace platform;
using namespace support;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using FaultsTest = BuilderTest;
using Contents = std::map<std::string, std::string>;

// Maps each file name to its content, so that two states of the folder can be compared file by
// file.
Contents ContentsOf(const TempFolder& folder) {
    Contents contents;
    for (const std::string& name : folder.Files())
        contents[name] = folder.Read(name);
    return contents;
}

void RunAnyCommand(Builder& builder, Mischief& mischief) {
    // The build command is listed three times so that it comes up more often than the others.
    constexpr std::string_view Commands =
        "mnuNew|mnuOpen|mnuSave|mnuSaveAs|mnuExit|mnuCreateHALVET|mnuCreateHALVET|mnuCreateHALVET|cmdAddSW|"
        "cmdRemSW|cmdAddAllSW|cmdClearSW|cmdImportSW|cmdExportSW|cmdAddGWord|cmdRemGWord|cmdAddAllGW|"
        "cmdImportGW|"
        "cmdExportAvail|cmdExpand|cmdCollapse|cmdExportDUVRAN|optListType(0)|optListType(1)|optListType(2)|"
        "optStemType(1)|optDelimeter(0)|optDelimeter(1)|optDelimeter(2)|chkSavePhrases";
    const auto yesOrNo = [&] { return mischief.Below(2) == 0 ? Answer::Yes : Answer::No; };
    // Exit can ask twice, first whether to leave and then whether to save. Both queues are
    // assigned afresh, so leftovers of the last command do not pile up.
    builder.Desktop.Answers = {yesOrNo(), yesOrNo()};
    // The second choice serves a command that shows two file dialogs, such as Open after a save
    // that still needs a file name.
    builder.Choices = {mischief.OneOf("a.prj|b.prj|list.txt|missing/x|texts"), "a.prj"};
    // Rows run from 0 to 3 whatever the length of the list. A row past the end gives an invalid
    // index, so commands are also tried with nothing current.
    builder.Select(QString::fromStdString(mischief.OneOf("lstSWords|lstAvailWords|lstGWords")),
                   static_cast<int>(mischief.Below(4)));
    // The names include a folder that exists already, two that differ only in case, a blank, and
    // paths that lead out of the Projects folder.
    if (const std::string command = mischief.OneOf(Commands); command == "mnuNew")
        builder.Create(mischief.OneOf("A|B|C|a|Bystander|..|../texts| "), mischief.OneOf("texts|missing"));
    else
        builder.Do(QString::fromStdString(command));
}

TEST(Faults, AnyCommandsIdleOrInsideALoopLeaveOtherProjectsAloneAndTheListsInStep) {
    ForEachSeed(12, [](Mischief& mischief) {
        Builder builder;
        builder.Folder.Write("Projects/Bystander/file", "kept");
        builder.Create("First");
        // A random Exit may close the window, which ends the round early.
        for (int step = 0; step < 60 && builder.Main.isVisible(); ++step) {
            // Arms a second command for one of the pumps 1 to 100, so that it can break into the
            // command started right after it while that one is still in a loop.
            builder.Desktop.AtPump(1 + static_cast<long>(mischief.Below(100)),
                                   [&] { RunAnyCommand(builder, mischief); });
            RunAnyCommand(builder, mischief);
            const frmMain& window = builder.Main;
            // Compared without order, since the list is shown sorted while the field keeps the
            // order of the words as they came.
            EXPECT_THAT(ItemsOf(window, "lstSWords"),
                        testing::UnorderedElementsAreArray(window.gvarStopwords));
            EXPECT_THAT(ItemsOf(window, "lstGWords"), testing::UnorderedElementsAreArray(window.gvarGowords));
            EXPECT_EQ(builder.Items("tvwResults"), Join(ConceptsOf(*window.gvlrHash), " "));
            EXPECT_EQ(builder.Text("lblStatus"), "Done (Idle)");
        }
        EXPECT_EQ(builder.Folder.Read("Projects/Bystander/file"), "kept");
        EXPECT_FALSE(builder.Folder.Has("Projects/Bystander/encoded_halvet.txt"));
        EXPECT_EQ(builder.Folder.Read("texts/story.txt"), Story);
    });
}

TEST_F(FaultsTest, AMangledProjectOpensWholeOrNotAtAll) {
    Create("One");
    Press("cmdAddAllSW");
    Do("mnuSaveAs", "One.prj");
    CreateAndSave("Two");
    ForEachSeed(80, [&](Mischief& mischief) {
        // Every seed starts from the intact second project, which gives a known state to fall back
        // to when the damaged one is refused.
        Do("mnuOpen", "Two.prj");
        const std::string before = Snapshot();
        const std::string name =
            mischief.OneOf("One.prj|Projects/One/stopwords.txt|Projects/One/encoded_halvet.txt");
        const std::string sound = Folder.Read(name);
        Folder.Write(name, mischief.Mangle(sound));
        Do("mnuOpen", "One.prj");
        // No message means the project was accepted and must be consistent; any message means that
        // nothing of it may have reached the window.
        if (Desktop.TakeBoxes().empty()) {
            EXPECT_EQ(Main.gstrSaveFile, "One.prj");
            EXPECT_EQ(Text("lblAWTotal"), Concat("Total: ", ConceptsOf(*Main.gvlrHash).size()));
            Do("cmdExportDUVRAN", "table");
            // With no data to export no dialog comes up and \"table\" stays queued. The next Open
            // would then take it instead of Two.prj.
            Choices.clear();
            EXPECT_THAT(Desktop.TakeBoxes(), AnyOf(IsEmpty(), ElementsAre("There is no data to export.")));
        } else {
            EXPECT_EQ(Snapshot(), before);
        }
        // Undoes the damage, so each seed mangles a sound file and faults do not add up.
        Folder.Write(name, sound);
    });
}

TEST_F(FaultsTest, AnyTextGivesATableThatReadsBackUnchanged) {
    CreateAndSave("One");
    ForEachSeed(80, [&](Mischief& mischief) {
        // Replaces the project's own copy of the text, which is what the build reads. Quotes and
        // blank lines are added as material for the mangling.
        Folder.Write("Projects/One/Text/story.txt",
                     mischief.Mangle(Concat(Story, ",\r\n\r\n\"", Story, "\" ", Story)));
        Do(QString::fromStdString(
            mischief.OneOf("optStemType(0)|optStemType(1)|optDelimeter(0)|optDelimeter(1)")));
        Do("mnuCreateHALVET");
        Do("mnuSave");
        // Taken after the save, so that the reopened project can match it in the saved state and
        // the modification date as well.
        const std::string built = Snapshot();
        Do("mnuOpen", "One.prj");
        EXPECT_EQ(Snapshot(), built);
        EXPECT_THAT(Desktop.TakeBoxes(), IsEmpty());
    });
}

TEST(Faults, AFailedFileOperationIsReportedAndLeavesEveryFileWhole) {
    const struct {
        const char* Command;
        const char* File;
    } operations[] = {{"mnuSave", ""},           {"mnuSaveAs", "old"},   {"mnuOpen", "One.prj"},
                      {"mnuCreateHALVET", ""},   {"cmdImportGW", "old"}, {"cmdExportSW", "old"},
                      {"cmdExportDUVRAN", "old"}};
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.Command);
        Builder builder;
        builder.CreateAndSave("One");
        // Leaves unsaved changes, so that Open has to ask about saving first.
        builder.Press("cmdAddAllSW");
        // Gives the save and the exports an existing target, whose old content a failed write
        // could damage.
        builder.Folder.Write("old", "old");
        // Added after the project was built, so a rebuild has new text to work on.
        builder.Folder.Write("Projects/One/Text/z.txt", "a b c d e f");
        const bool builds = operation.Command == std::string_view("mnuCreateHALVET");
        const Contents before = ContentsOf(builder.Folder);
        const std::string shown = builder.Snapshot();
        std::vector<Contents> afterFaults;
        FailEachFileOperation(
            [&] {
                // Restored before every attempt: Open uses up the answer, and an attempt that
                // fails early may leave its file name in the queue.
                builder.Desktop.Answers = {Answer::No};
                builder.Choices.clear();
            },
            [&] { builder.Do(operation.Command, operation.File); },
            [&](bool struck) {
                std::vector<std::string> boxes = builder.Desktop.TakeBoxes();
                // The save question is no error report, so it must not count towards the single
                // message expected from a fault.
                std::erase(boxes, SaveQuestion);
                ASSERT_EQ(boxes.size(), struck ? 1 : 0);
                if (!struck)
                    return;
                EXPECT_THAT(boxes[0], testing::AllOf(HasSubstr(builder.Folder.Path()),
                                                     HasSubstr("Input/output error")));
                // The same number of files as before means that no temporary file was left behind.
                EXPECT_THAT(builder.Folder.Files(), testing::SizeIs(before.size()));
                // A build may already have changed the window when the fault strikes, so only the
                // result file is checked here: it must still be readable.
                if (builds) {
                    EXPECT_NO_THROW(ReadResultFile(ResultFileIn(builder.Main.gstrProjDir)));
                    return;
                }
                EXPECT_EQ(builder.Snapshot(), shown);
                EXPECT_EQ(builder.Folder.Read("One.prj"), before.at("One.prj"));
                afterFaults.push_back(ContentsOf(builder.Folder));
            });
        const Contents after = ContentsOf(builder.Folder);
        // After any fault a file may hold its content from before the command or the one it has at
        // the end, but no mixture of the two.
        for (const Contents& contents : afterFaults) {
            for (const auto& [name, content] : contents)
                EXPECT_THAT(content, AnyOf(before.at(name), after.at(name))) << name;
        }
    }
}

TEST_F(FaultsTest, ANewProjectTellsOfEveryFailedFileOperation) {
    int attempt = 0;
    // Each attempt takes a new name because the folder of the last one may exist already. Marking
    // the project as saved keeps New from asking about it.
    FailEachFileOperation([&] { Main.gblnSaved = true; }, [&] { Create(std::to_string(++attempt)); },
                          [&](bool struck) {
                              EXPECT_EQ(Contains(Join(Desktop.TakeBoxes(), " "), "Input/output error"),
                                        struck);
                              // The copied text is either complete or absent, never cut short.
                              EXPECT_THAT(Folder.Read(Concat("Projects/", attempt, "/Text/story.txt")),
                                          AnyOf(Story, "<missing>"));
                          });
}

} // namespace
} // namespace concepttree
