/*
 * Tests the life of a project from creation through saving and opening to being discarded, mainly
 * which files remain when the user declines to save. Leaving asks first whether to exit and then,
 * if there are changes, whether to save, so the answers are queued in that order. A project
 * without a project file is deleted on declining, but files that the user put or changed in its
 * folder must survive. The Exit tests build a new window for each case because the command may
 * close it, and compare the complete list of files afterwards.
 */
#include <filesystem>
#include <optional>

#include <QAction>

#include "tests/concepttree/window/Builder.h"
#include "tests/support/FileFaults.h"

namespace concepttree {
namespace {

using namespace platform;
using namespace support;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

using ProjectTest = BuilderTest;

TEST_F(ProjectTest, TheMenusFollowTheStateOfTheProject) {
    // The signs stand for New, Open, Save, Save As and the build. Without a project only the first
    // two are on; a new project adds the last two, and Save follows once a project file has been
    // named.
    EXPECT_THAT(Snapshot(), EndsWith("++---Done (Idle)"));
    Create("One");
    EXPECT_THAT(Snapshot(), EndsWith("++-++Done (Idle)"));
    EXPECT_FALSE(Main.gblnSaved);
    Do("mnuSaveAs", "one");
    EXPECT_THAT(Snapshot(), EndsWith("+++++Done (Idle)"));
    EXPECT_THAT(Folder.Files(), ElementsAre("Projects/One/Text/story.txt", "Projects/One/encoded_halvet.txt",
                                            "Projects/One/gowords.txt", "Projects/One/stopwords.txt", "one",
                                            "texts/story.txt"));
}

TEST_F(ProjectTest, TextsCanBeUsedWhereTheyAre) {
    Create("One", "texts", false);
    EXPECT_EQ(Text("lblArchiveDir"), "Working Text Directory: " + Folder.Path("texts/"));
    // Without copying, the project gets no Text folder of its own, and discarding it must not
    // touch the texts it used.
    EXPECT_THAT(Folder.Files(), ElementsAre("Projects/One/encoded_halvet.txt", "texts/story.txt"));
    Desktop.Answers = {Answer::Yes, Answer::No};
    Main.close();
    EXPECT_THAT(Folder.Files(), ElementsAre("texts/story.txt"));
}

TEST_F(ProjectTest, AnOpenBringsBackWhatWasSavedAndNothingOfTheProjectBefore) {
    Create("One");
    Select("lstAvailWords", 0);
    Press("cmdAddSW");
    Press("optListType(1)");
    Do("mnuCreateHALVET");
    Do("mnuSaveAs", "One.prj");
    // Everything up to the Open below changes something this string records, so a remnant of the
    // second project would show up as a difference.
    const std::string saved = Snapshot();

    Folder.Write("texts/long.txt", std::string(5000, ' ') + "a b c d e f");
    Press("optListType(0)");
    // The first No gives up the list type just changed in One, the second gives up the unsaved
    // project Two when One is opened.
    Desktop.Answers = {Answer::No, Answer::No};
    Create("Two");
    // Makes sure that Two really shows a figure here, so that the comparison after the Open has
    // something to catch.
    ASSERT_THAT(Text("lblResComp"), EndsWith("%"));
    Do("mnuOpen", "One.prj");
    EXPECT_EQ(Snapshot(), saved);
    EXPECT_EQ(Main.windowTitle(), "Brightfold Technologies - Halvet Suite™ - One");
    EXPECT_TRUE(Find<QAbstractButton>(Main, "optListType(1)")->isChecked());
    // Declining to save on the way to Open leaves the unsaved project's folder alone, unlike New
    // and Exit, which delete it.
    EXPECT_TRUE(Folder.Has("Projects/Two"));
}

TEST_F(ProjectTest, ANewProjectWithoutTextsInheritsNothing) {
    Create("One");
    Press("cmdAddAllSW");
    Do("mnuSaveAs", "One.prj");
    const std::string first = Folder.Read("One.prj");
    // The project is created although its text folder does not exist; the message only tells that
    // there is nothing to process.
    Create("Two", "missing");
    EXPECT_THAT(Desktop.TakeBoxes(), ElementsAre("There are no text files to process."));
    EXPECT_EQ(Text("lblModified"), "Modified: " + Main.gstrProjCDate);
    // Save being off shows that the file name of the first project was not carried over, which
    // could have led to One.prj being overwritten.
    EXPECT_FALSE(Menu("mnuSave")->isEnabled());
    Do("mnuSaveAs", "Two.prj");
    // A missing file would read as \"<missing>\", so the empty result proves that both files were
    // written and hold nothing.
    EXPECT_EQ(Folder.Read("Projects/Two/encoded_halvet.txt") + Folder.Read("Projects/Two/stopwords.txt"), "");
    EXPECT_EQ(Folder.Read("One.prj"), first);
}

TEST_F(ProjectTest, DiscardingANewProjectLeavesTheWindowWithNone) {
    const std::string atStart = Snapshot();
    Create("One");
    Desktop.Answers = {Answer::No};
    // The old project is discarded before the dialog opens, so it is gone even though the dialog
    // is then closed without creating a new one.
    EXPECT_TRUE(InNewProjectDialog([](QWidget&) {}));
    EXPECT_FALSE(Folder.Has("Projects/One"));
    EXPECT_EQ(Snapshot(), atStart);
}

TEST_F(ProjectTest, CancelAndAFailedSaveStopNewAndOpenButACancelledSaveDoesNot) {
    Create("One");
    const std::string before = Snapshot();
    // In order: Cancel for New, Cancel for Open, then Yes for New and Yes for Open, whose saves
    // both fail, and a last Yes for New, whose file dialog is cancelled because no choice is left.
    Desktop.Answers = {Answer::Cancel, Answer::Cancel, Answer::Yes, Answer::Yes, Answer::Yes};
    EXPECT_FALSE(Create("Two"));
    Do("mnuOpen");
    Choices = {"missing/a.prj", "missing/b.prj"};
    EXPECT_FALSE(Create("Two"));
    Do("mnuOpen");
    EXPECT_THAT(Desktop.TakeBoxes(),
                ElementsAre(SaveQuestion, SaveQuestion, SaveQuestion, HasSubstr("a.prj: No such"),
                            SaveQuestion, HasSubstr("b.prj: No such")));
    // Only the two failed saves asked for a file; a Cancel at the question stops before that.
    EXPECT_EQ(Requests.size(), 2);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(Create("Two"));
    // Yes followed by a cancelled file dialog does not count as declining, so the unsaved folder
    // is kept.
    EXPECT_TRUE(Folder.Has("Projects/One"));
}

TEST_F(ProjectTest, DecliningToSaveTakesBackOnlyWhatTheProgramPutIntoTheProjectFolder) {
    Create("One");
    // Each export dialog proposes the project folder; the user only adds a name, here even one of the
    // program's own.
    Do("cmdExportDUVRAN", "Projects/One/table.txt");
    Press("cmdAddAllGW");
    Do("cmdExportGW", "Projects/One/gowords.txt");
    Do("cmdExportDUVRAN", "Projects/One/table.txt");
    ASSERT_EQ(Requests.size(), 3);
    // The first export proposes the project folder, and so does the export of the go words. The
    // second table export instead proposes the file that the first one wrote.
    EXPECT_EQ(Requests[0].Start, Folder.Path("Projects/One/"));
    EXPECT_EQ(Requests[1].Start, Folder.Path("Projects/One/"));
    EXPECT_EQ(Requests[2].Start, Folder.Path("Projects/One/table.txt"));
    const std::string table = Folder.Read("Projects/One/table.txt");

    Desktop.Answers = {Answer::Yes, Answer::No};
    Do("mnuExit");
    EXPECT_FALSE(Main.isVisible());
    // The result file and the copied text are removed, while both exports stay, even the one that
    // bears a name the program uses itself.
    EXPECT_THAT(Folder.Files(),
                ElementsAre("Projects/One/gowords.txt", "Projects/One/table.txt", "texts/story.txt"));
    EXPECT_EQ(Folder.Read("Projects/One/table.txt"), table);
}

TEST_F(ProjectTest, DecliningToSaveTakesBackWhatAFailedSaveWrote) {
    Create("One");
    {
        // Only the final rename of the project file fails, so the lists and the result have been
        // written by then. The block ends the fault before the project is discarded.
        const FileFaults unfinished(FileOperation::Rename, "One.prj");
        Do("mnuSaveAs", "Projects/One/One.prj");
    }
    EXPECT_THAT(Desktop.TakeBoxes(), ElementsAre(HasSubstr("could not be saved")));
    // Shows that the failed save did leave files behind; otherwise the check at the end would
    // prove nothing.
    EXPECT_TRUE(Folder.Has("Projects/One/stopwords.txt"));
    Desktop.Answers = {Answer::No};
    EXPECT_TRUE(InNewProjectDialog([](QWidget&) {}));
    // Neither the lists nor a half-finished project file may remain, and the project folder goes
    // with them.
    EXPECT_THAT(Folder.Files(), ElementsAre("texts/story.txt"));
}

// A stop list exported into the project folder under the program's own name, which a save then fails to
// replace: read-only, or the disk full.
TEST(Exit, DecliningToSaveKeepsWhatAFailedSaveDidNotReplace) {
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only" : "disk full");
        Builder builder;
        builder.Create("One");
        builder.Press("cmdAddAllSW");
        builder.Do("cmdExportSW", "Projects/One/stopwords.txt");
        const std::string exported = builder.Folder.Read("Projects/One/stopwords.txt");
        // An empty export could not be told from a file that the failed save had cut to nothing.
        ASSERT_NE(exported, "");
        {
            // Optional, so that the fault is set up only for the full disk, yet lasts through the
            // save and is lifted at the end of the block.
            std::optional<FileFaults> full;
            if (readOnly) {
                namespace fs = std::filesystem;
                fs::permissions(builder.Folder.Path("Projects/One/stopwords.txt"),
                                fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            } else {
                full.emplace(FileOperation::Write, "stopwords.txt");
            }
            builder.Do("mnuSaveAs", "P3.prj");
        }
        EXPECT_THAT(builder.Desktop.TakeBoxes(), ElementsAre(HasSubstr("stopwords.txt: ")));
        builder.Desktop.Answers = {Answer::Yes, Answer::No};
        builder.Do("mnuExit");
        EXPECT_FALSE(builder.Main.isVisible());
        // The rest of the project is removed, so its folder remains only for the sake of the
        // exported list.
        EXPECT_THAT(builder.Folder.Files(), ElementsAre("Projects/One/stopwords.txt", "texts/story.txt"));
        EXPECT_EQ(builder.Folder.Read("Projects/One/stopwords.txt"), exported);
    }
}

// The user's table written over the program's result file or over a copied text, by the export or in place.
TEST(Exit, DecliningToSaveKeepsWhatTheUserWroteOverTheProgramsFiles) {
    const struct {
        const char* File;
        bool InPlace;
    } cases[] = {{"Projects/One/encoded_halvet.txt", false},
                 {"Projects/One/Text/story.txt", false},
                 {"Projects/One/encoded_halvet.txt", true}};
    for (const auto& [file, inPlace] : cases) {
        SCOPED_TRACE(Concat(file, inPlace ? " in place" : ""));
        Builder builder;
        builder.Create("One");
        // Writes straight to the disk, so the window is not told of the change as it is by an
        // export. The file must still be recognised as no longer the program's own.
        if (inPlace)
            builder.Folder.Write(file, "the user's own");
        else
            builder.Do("cmdExportDUVRAN", file);
        const std::string theirs = builder.Folder.Read(file);
        builder.Desktop.Answers = {Answer::Yes, Answer::No};
        builder.Do("mnuExit");
        EXPECT_FALSE(builder.Main.isVisible());
        // Just the overwritten file survives. With the table over story.txt, for example, the
        // result file is deleted, and the other way round.
        EXPECT_THAT(builder.Folder.Files(), ElementsAre(file, "texts/story.txt"));
        EXPECT_EQ(builder.Folder.Read(file), theirs);
    }
}

// What the user put at the program's own names, or where the program's texts lie, stays after a save that
// wrote there and then failed; so does the folder that holds it, and the link that the user made.
TEST(Exit, DecliningToSaveKeepsWhatTheUserPutAtTheProgramsNames) {
    namespace fs = std::filesystem;
    // A save then fails at the result file, having replaced the list.
    const auto theirOwnList = [](const char* name) {
        // Captures the pointer and not the text, so `name` must outlive the returned function. The
        // callers pass string literals, which do.
        return [name](Builder& builder) {
            builder.Folder.Write(name, "mine\r\n");
            fs::permissions(builder.Folder.Path("Projects/One/encoded_halvet.txt"), fs::perms::owner_read);
        };
    };
    const struct {
        const char* What;
        std::function<void(Builder&)> Prepare;
        const char* FailingFile; // of the save, on a full disk; none where the save is not asked for
        std::vector<std::string> Kept;
        std::vector<std::string> Links;
    } cases[] = {
        {"an exported stop list",
         [](Builder& builder) {
             builder.Press("cmdAddAllSW");
             builder.Do("cmdExportSW", "Projects/One/stopwords.txt");
         },
         "One.prj",
         {"Projects/One/stopwords.txt", "texts/story.txt"},
         {}},
        {"their own list, and a read-only result file",
         theirOwnList("Projects/One/stopwords.txt"),
         "",
         {"Projects/One/stopwords.txt", "texts/story.txt"},
         {}},
        {"their own list under a name of another case",
         theirOwnList("Projects/One/Stopwords.TXT"),
         "",
         {"Projects/One/Stopwords.TXT", "texts/story.txt"},
         {}},
        {"the texts kept elsewhere and linked back",
         [](Builder& builder) {
             // Moves the copied texts out of the project and leaves a link in their place.
             // Deleting through that link would destroy the texts in the folder the user chose.
             builder.Folder.MakeFolder("keep");
             fs::rename(builder.Folder.Path("Projects/One/Text"), builder.Folder.Path("keep/Text"));
             fs::create_directory_symlink(builder.Folder.Path("keep/Text"),
                                          builder.Folder.Path("Projects/One/Text"));
         },
         nullptr,
         {"keep/Text/story.txt", "texts/story.txt"},
         {"Projects/One/Text"}},
        {"a link at a program's name",
         [](Builder& builder) {
             // The save meets a link where it expects its own list. Both the link and the file it
             // points to have to be there at the end.
             builder.Folder.Write("keep/mine.txt", "mine\r\n");
             fs::create_symlink(builder.Folder.Path("keep/mine.txt"),
                                builder.Folder.Path("Projects/One/gowords.txt"));
         },
         "One.prj",
         {"Projects/One/gowords.txt", "keep/mine.txt", "texts/story.txt"},
         {"Projects/One/gowords.txt"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.What);
        Builder builder;
        builder.Create("One");
        each.Prepare(builder);
        // A null name skips the save. An empty one saves without an added fault, because the
        // preparation has already made the result file read-only. Any other name makes writing to
        // that file fail.
        if (each.FailingFile) {
            std::optional<FileFaults> full;
            if (*each.FailingFile)
                full.emplace(FileOperation::Write, each.FailingFile);
            builder.Do("mnuSaveAs", "One.prj");
            EXPECT_THAT(builder.Desktop.TakeBoxes(), ElementsAre(HasSubstr("could not be saved")));
        }
        builder.Desktop.Answers = {Answer::Yes, Answer::No};
        builder.Do("mnuExit");
        EXPECT_FALSE(builder.Main.isVisible());
        // Compares the whole list, so a file too many fails as well as one too few: beside
        // Stopwords.TXT, for instance, no second list called stopwords.txt may remain.
        EXPECT_EQ(builder.Folder.Files(), each.Kept);
        for (const std::string& link : each.Links)
            EXPECT_TRUE(fs::is_symlink(builder.Folder.Path(link))) << link;
    }
}

TEST(Exit, EndsOnlyWhenNothingIsLostUnaskedAndDeletesOnlyAnUnsavedProject) {
    using enum Answer;
    const auto nothing = [](Builder&) {};
    const auto save = [](Builder& builder) { builder.Do("mnuSaveAs", "p"); };
    const auto saveAndChange = [&](Builder& builder) {
        save(builder);
        // Makes the project modified again after the save, so that the exit has a reason to ask
        // about saving.
        builder.Press("cmdClearGW");
    };
    // The answers go to the exit question and then to the save question. Yes to both saves the
    // project but leaves the window open. With no changes only the first is asked, hence the
    // single answer. The file x.PRJ keeps the folder although this project was not saved, and its
    // extension counts in capitals too.
    const struct {
        const char* What;
        std::function<void(Builder&)> Prepare;
        std::deque<Answer> Answers;
        bool Ends;
        bool KeepsFolder;
    } cases[] = {
        {"not sure", nothing, {No}, false, true},
        {"cancelled", nothing, {Yes, Cancel}, false, true},
        {"saved on request", saveAndChange, {Yes, Yes}, false, true},
        {"never saved", nothing, {Yes, No}, true, false},
        {"unchanged", save, {Yes}, true, true},
        {"changed", saveAndChange, {Yes, No}, true, true},
        {"holds a project file",
         [](Builder& builder) { builder.Folder.Write("Projects/One/x.PRJ", ""); },
         {Yes, No},
         true,
         true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.What);
        Builder builder;
        builder.Create("One");
        each.Prepare(builder);
        // Set after the preparation, so that the answers are there for the exit alone.
        builder.Desktop.Answers = each.Answers;
        builder.Do("mnuExit");
        EXPECT_EQ(builder.Desktop.TakeBoxes().at(0), ExitQuestion);
        // An answer left over would mean that an expected question was not asked.
        EXPECT_THAT(builder.Desktop.Answers, IsEmpty());
        EXPECT_EQ(builder.Main.isVisible(), !each.Ends);
        // The copied text stands for the whole folder, since it is deleted along with a discarded
        // project.
        EXPECT_EQ(builder.Folder.Has("Projects/One/Text/story.txt"), each.KeepsFolder);
    }
}

} // namespace
} // namespace concepttree
