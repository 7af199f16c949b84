/*
 * Tries paths, saves, appends and folder flushes on a real temporary folder, with faults put in
 * their way. The rule many tests come back to is that a save either puts its whole text under the
 * target's name or leaves the old file as it was, with no temporary file beside it. FileFaults
 * makes one kind of operation fail while it is in scope, FailEachFileOperation repeats prepare,
 * act and check and tells the check whether a fault struck, and a hook can watch the operations as
 * they pass.
 */
#include <filesystem>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "platform/base/Error.h"
#include "platform/base/FileChannels.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;

TEST(Paths, JoinWithOneHostSeparator) {
    // The leading backslash does not make the second part absolute, and both kinds of separator
    // come out as the host's slash without doubling.
    EXPECT_EQ(JoinPath("/data", "\\A1\\B8"), "/data/A1/B8");
    EXPECT_EQ(JoinPath("/", "a.txt"), "/a.txt");
}

TEST(Paths, NamesAndPatterns) {
    // The s suffix matters for the last name: as a plain literal it would end at its zero byte and
    // be the valid name "a".
    for (const std::string& name : {""s, "."s, ".."s, "a/b"s, "a\\b"s, "a:b"s, "a\tb"s, "a?"s, "a\0b"s})
        EXPECT_FALSE(IsValidName(name)) << name;
    // Two dots are refused only as the whole name, and a byte above 0x7F is allowed.
    EXPECT_TRUE(IsValidName("..caf\xE9 1"));

    // The star has to reach past the first ".txt" to the last ending, and letter case is ignored.
    EXPECT_TRUE(MatchesPattern("a.txt.TXT", "*.t?t"));
    EXPECT_TRUE(MatchesPattern("README", "*.*"));
    EXPECT_FALSE(MatchesPattern("a.txt2", "*.txt"));
}

TEST(Files, AreFoundWithoutRegardToCaseUnlessAskedOtherwise) {
    const support::TempFolder folder;
    folder.Write("Data/notes.TXT", "old");
    folder.Write("Data/B", "upper");
    folder.Write("Data/b", "lower");
    folder.Write("Data/\xC3\x89lan.txt", "UTF-8");
    folder.Write("Data/\xC9t\xE9", "Windows-1252");

    // B and b both exist, so the exact spelling of the last part must win over a match that merely
    // ignores case.
    EXPECT_EQ(ReadFile(folder.Path() + "\\DATA\\b"), "lower");
    // Case is folded for accented letters too, both as two-byte UTF-8 here and as single
    // Windows-1252 bytes below.
    EXPECT_EQ(ReadFile(folder.Path("data/\xC3\xA9LAN.TXT")), "UTF-8");
    EXPECT_EQ(ReadFile(folder.Path("data/\xE9T\xC9")), "Windows-1252");
    // Saving under another spelling writes into the file that exists and does not create a second
    // one.
    SaveFile(folder.Path("data/Notes.txt"), {"new"});
    EXPECT_EQ(folder.Read("Data/notes.TXT"), "new");

    EXPECT_FALSE(PathExists(folder.Path("data/Notes.txt"), LetterCase::Counts));
    // With case counting, this makes a second file next to notes.TXT, so the listing below shows
    // both.
    SaveFile(folder.Path("data/Notes.txt"), {"exact"}, SaveMode::Replace, LetterCase::Counts);
    folder.Write("Data/.a", "");
    std::vector<std::string> names;
    for (const FolderEntry& entry : ListFolder(folder.Path("DATA")))
        names.push_back(entry.IsHidden ? "hidden" : entry.Name);
    EXPECT_THAT(names,
                ElementsAre("hidden", "B", "b", "Notes.txt", "notes.TXT", "\xC3\x89lan.txt", "\xC9t\xE9"));
}

TEST(Files, AreExtendedBeforeTheirEndingOrNotAtAll) {
    const support::TempFolder folder;
    bool extended = false;
    support::FailEachFileOperation(
        [&] { folder.Write("f", "old."); },
        [&] { extended = CarryOn([&] { EXPECT_TRUE(ExtendFile(folder.Path("f"), 3, " and new", ".")); }); },
        [&](bool struck) {
            // Exactly one of the two may hold: a fault struck, or the file was extended. A struck
            // extension must also leave the old ending in place.
            EXPECT_NE(extended, struck);
            EXPECT_EQ(folder.Read("f"), struck ? "old." : "old and new.");
        });
    // The file now reads "old and new.", so its "." no longer stands at 3 and the call declines
    // without writing.
    EXPECT_FALSE(ExtendFile(folder.Path("f"), 3, "x", "."));
    EXPECT_FALSE(ExtendFile(folder.Path("missing"), 0, "x", ""));
}

TEST(Files, AFailedSaveLeavesTheOldFileAndNoOther) {
    const support::TempFolder folder;
    const std::string big(300'000, 'x');
    const struct {
        SaveMode Mode;
        Flush Flushing;
    } cases[] = {{SaveMode::Replace, Flush::No},
                 {SaveMode::Append, Flush::No},
                 {SaveMode::Replace, Flush::ToDisk},
                 {SaveMode::Append, Flush::ToDisk}};
    for (const auto& each : cases) {
        const SaveMode mode = each.Mode;
        const std::string expected = (mode == SaveMode::Append ? "old" : "") + big + "end";
        bool saved = false;
        support::FailEachFileOperation(
            [&] { folder.Write("f", "old"); },
            [&] {
                saved = CarryOn([&] {
                    SaveFile(folder.Path("f"), {big, "end"}, mode, LetterCase::Ignored, each.Flushing);
                });
            },
            [&](bool struck) {
                // A fault anywhere in the save must be reported, never swallowed. The folder
                // listing then proves that the failed save took its temporary file away too.
                EXPECT_NE(saved, struck);
                EXPECT_TRUE(folder.Read("f") == (struck ? "old" : expected));
                EXPECT_THAT(folder.Files(), ElementsAre("f"));
            });
    }
}

TEST(Files, ASaveWaitsForTheDiskUnlessToldNotTo) {
    const support::TempFolder folder;
    // Fails the sync alone, so a default save must throw in both modes, while one with Flush::No
    // gets through because it does not ask for a sync.
    const support::FileFaults unflushable(FileOperation::Sync, "f", EIO);
    for (const SaveMode mode : {SaveMode::Replace, SaveMode::Append}) {
        folder.Write("f", "old");
        EXPECT_THROW(SaveFile(folder.Path("f"), {"new"}, mode), Error);
        EXPECT_EQ(folder.Read("f"), "old");
        SaveFile(folder.Path("f"), {"new"}, mode, LetterCase::Ignored, Flush::No);
        EXPECT_THAT(folder.Read("f"), testing::EndsWith("new"));
    }
}

// A name goes on the disk in its folder, so each save or new file or folder is followed by a flush of the
// folder that holds it, whatever form the name has; a bare name's folder is the current one.
TEST(Files, WhatIsSavedOrMadeIsFlushedInItsFolder) {
    const support::TempFolder folder;
    folder.MakeFolder("sub");
    const fs::path before = fs::current_path();
    // Bare names resolve against the current folder, so the test moves into its own and goes back
    // at the end.
    fs::current_path(folder.Path());
    std::vector<std::string> flushed;
    // The hook only notes folder flushes; returning 0 lets the operation go ahead.
    SetFileFaultHook([&](FileOperation operation, const std::string& path) {
        if (operation == FileOperation::FlushFolder)
            flushed.push_back(path);
        return 0;
    });
    const struct {
        const char* Name;
        std::function<void(const std::string&)> Make;
        const char* Folder;
    } cases[] = {
        {"saved.txt", [](const std::string& name) { SaveFile(name, {"a"}); }, ""},
        {"sub/saved.txt", [](const std::string& name) { SaveFile(name, {"a"}); }, "sub"},
        {"appended.txt", [](const std::string& name) { SaveFile(name, {"a"}, SaveMode::Append); }, ""},
        {"sub\\appended.txt", [](const std::string& name) { SaveFile(name, {"a"}, SaveMode::Append); },
         "sub"},
        {"made", [](const std::string& name) { MakeFolder(name); }, ""},
        {"sub/made/", [](const std::string& name) { MakeFolder(name); }, "sub"},
    };
    for (const auto& each : cases) {
        for (const bool absolute : {false, true}) {
            const std::string name = absolute ? JoinPath(folder.Path(), each.Name) : each.Name;
            each.Make(name);
            // Compared as files and not as text, since one folder may be written in several forms.
            EXPECT_TRUE(flushed.size() == 1 && IsSameFile(flushed.front(), folder.Path(each.Folder))) << name;
            flushed.clear();
            // Removed so that the next round creates the name anew, as appending to an existing
            // file or making an existing folder flushes nothing.
            fs::remove(ResolvePath(name));
        }
    }
    SaveFile("appended.txt", {"a"}, SaveMode::Append);
    SaveFile("appended.txt", {"b"}, SaveMode::Append);
    SaveFile("unflushed.txt", {"a"}, SaveMode::Replace, LetterCase::Ignored, Flush::No);
    EXPECT_FALSE(MakeFolder("sub"));
    // The one flush comes from the first append, which creates the file. The second finds it
    // there, the third save is told not to flush, and the folder sub already exists.
    EXPECT_EQ(flushed.size(), 1) << "only what is new, and is to be flushed";
    SetFileFaultHook({});
    // The names themselves need not exist, only the folders that hold them.
    for (const std::string& name : {"x"s, "sub/x"s, "sub/made/"s, folder.Path("x")})
        EXPECT_NO_THROW(FlushFolderOf(name)) << name;
    EXPECT_THROW(FlushFolderOf("missing/x"), Error);
    folder.Write(".bare.txt.saving-3.tmp", "left by a killed save");
    SaveFile("bare.txt", {"a"});
    EXPECT_FALSE(folder.Has(".bare.txt.saving-3.tmp")) << "a bare name's folder is cleared of leftovers too";
    fs::current_path(before);
}

size_t LineEndsIn(std::string_view text) {
    size_t count = 0;
    for (size_t at = text.find(CrLf); at != std::string_view::npos; at = text.find(CrLf, at + CrLf.size()))
        ++count;
    return count;
}

TEST(Files, AFailedAppendIsCutBackToItsLastWholeLine) {
    const support::TempFolder folder;
    // Big enough to reach the file at once, and to make the search for a line end go back block by block.
    const std::string block(300'000, 'x');
    // Cutting stops at the old size even where the old text ends in mid-line, as with "half", and
    // a lone CR does not count as a line end. In the fourth case 131,071 bytes follow the line
    // end, so counted from the end of the file its LF is the last byte of a 128 KB block and its
    // CR falls in the next.
    const struct {
        std::string Before, Reached, After;
    } cases[] = {
        {"old", block + "\r\n" + block, "old" + block + "\r\n"},
        {"half", block, "half"},
        {"", "a\r\n" + block + "\r", "a\r\n"},
        // The last line end lies across the boundary of two blocks, read backwards and forwards.
        {"", block + "\r\n" + std::string(128 * 1024 - 1, 'y'), block + "\r\n"},
        {"o\r\n", std::string(128 * 1024 - 1, 'y') + "\r\na\r\n\r\nb",
         "o\r\n" + std::string(128 * 1024 - 1, 'y') + "\r\na\r\n\r\n"},
    };
    for (const auto& each : cases) {
        folder.Write("f", each.Before);
        FileAppender file(folder.Path("f"));
        file.Write(each.Reached);
        {
            const support::FileFaults full(FileOperation::Write, "f");
            EXPECT_THROW(file.Write(block), Error);
        }
        // Makes sure that everything before the fault had reached the file and nothing of the
        // refused block did, so the cut has real work to do.
        ASSERT_EQ(folder.Read("f").size(), each.Before.size() + each.Reached.size());
        file.CutToLastLine();
        EXPECT_TRUE(folder.Read("f") == each.After) << each.After.size();
        // Counts only what this appender added and kept: the last case ends with four line ends,
        // one of them there before, which leaves three.
        EXPECT_EQ(file.LineEndsAdded(), LineEndsIn(each.After) - LineEndsIn(each.Before));
    }
}

TEST(Files, ASaveShowsNothingBeforeItsCommitAndNeverCommitsAGap) {
    const support::TempFolder folder;
    const std::string big(300'000, 'x');
    FileSaver saver(folder.Write("f", "old"));
    saver.Write(big);
    EXPECT_EQ(folder.Read("f"), "old");
    {
        const support::FileFaults full(FileOperation::Write, "f");
        EXPECT_THROW(saver.Write(big), Error);
    }
    // The fault is over by now, but a piece was lost, so the saver must go on refusing; a commit
    // would put a text with a gap in the old file's place.
    EXPECT_THROW(saver.Commit(), Error);
    EXPECT_EQ(folder.Read("f"), "old");
}

// Short pieces are copied by a way of their own for each range of lengths, long ones as they stand.
TEST(Files, PiecesOfEveryLengthArriveInTheirOrderAcrossTheBuffersEnds) {
    const support::TempFolder folder;
    std::string bytes;
    // As 7 is odd, the 256 products give each byte value once, so a byte copied from the wrong
    // place shows.
    for (int at = 0; at < 256; ++at)
        bytes += static_cast<char>(at * 7);
    const auto piece = [&](size_t length) { return std::string_view(bytes).substr(length % 61, length); };
    std::string expected;
    {
        FileSaver saver(folder.Path("f"));
        // Some 1,500 KB, so that lines of one, two and three pieces fall on every place of the buffer.
        for (size_t line = 0; line < 120'000; ++line) {
            // The lengths go up to 34, 18 and 8 bytes and include 0, and they repeat at different
            // periods, so the combinations keep changing.
            const std::string_view a = piece(line % 35);
            const std::string_view b = piece(line * 7 % 19);
            const std::string_view c = piece(line * 5 % 9);
            if (line % 3 == 0)
                saver.Write(a);
            else if (line % 3 == 1)
                saver.Write(a, b);
            else
                saver.Write(a, b, c);
            Append(expected, a, line % 3 > 0 ? b : "", line % 3 > 1 ? c : "");
            if (line == 60'000) {
                const std::string longer(200'000, 'L');
                // A long piece between two short ones: what is already buffered must go out before
                // it, and what follows must come after.
                saver.Write(c, longer, a);
                Append(expected, c, longer, a);
            }
        }
        saver.Commit();
    }
    EXPECT_TRUE(folder.Read("f") == expected);
}

// The temporary files of a save in a child that is killed before its commit.
std::vector<std::string> KilledSave(const support::TempFolder& folder, const std::string& name) {
    // The save runs in a child because SIGKILL ends a process without running destructors, so its
    // temporary file stays behind as after a crash.
    const pid_t child = ::fork();
    if (child == 0) {
        FileSaver file(folder.Path(name));
        file.Write(std::string(300'000, 'x'));
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Confirms that the child died by the signal and did not leave in some other way, which might
    // have cleaned up.
    EXPECT_TRUE(WIFSIGNALED(status));
    std::vector<std::string> left = folder.Files();
    std::erase_if(left, [&](const std::string& file) { return file == name; });
    return left;
}

TEST(Files, TheNextSaveOfATargetRemovesWhatAKilledSaveOfItLeft) {
    const support::TempFolder folder;
    // 254 characters, just under the usual limit of 255 for a file name, so a temporary name
    // cannot be this one with something added.
    const std::string longName = std::string(250, 'n') + ".txt";
    for (const std::string& name : {"f"s, longName}) {
        folder.Write(name, "old");
        ASSERT_EQ(KilledSave(folder, name).size(), 1);
        EXPECT_EQ(folder.Read(name), "old");
        if (name == "f")
            folder.Write(".f.saving-17.tmp", "older"); // whatever its number
        SaveFile(folder.Path(name), {"new"});
        EXPECT_THAT(folder.Files(), ElementsAre(name)) << name.size();
        folder.Remove(name);
    }

    // Not those of another target, nor one that a save under way holds, nor what merely looks alike.
    folder.Write("g", "old");
    const std::vector<std::string> others = KilledSave(folder, "g");
    // In turn: no number, a number with a letter after it, another target's name, and no dot in
    // front.
    const std::vector<std::string> unlike = {".f.saving-.tmp", ".f.saving-1x.tmp", ".ff.saving-0.tmp",
                                             "f.saving-0.tmp"};
    for (const std::string& name : unlike)
        folder.Write(name, "");
    // Holds .f.saving-0.tmp for as long as it is open, so the save of the same target below must
    // neither remove that file nor use its name.
    FileSaver underWay(folder.Path("f"));
    underWay.Write("first");
    SaveFile(folder.Path("f"), {"second"});
    std::vector<std::string> expected = {".f.saving-0.tmp", "f", "g"};
    expected.insert(expected.end(), others.begin(), others.end());
    expected.insert(expected.end(), unlike.begin(), unlike.end());
    std::ranges::sort(expected);
    EXPECT_EQ(folder.Files(), expected);
    underWay.Commit();
    // Each save is whole in itself, so the one that commits last wins, though it began first.
    EXPECT_EQ(folder.Read("f"), "first");
}

TEST(Files, ASaveKeepsLinksAndPermissionsAndRefusesWhatIsNotWritable) {
    const support::TempFolder folder;
    const std::string target = folder.Write("elsewhere/target", "old");
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(target, ownerOnly);
    // The link's text is relative to the folder that holds the link, so the save has to resolve it
    // from there.
    fs::create_symlink("elsewhere/target", folder.Path("link"));

    SaveFile(folder.Path("link"), {"new"});
    // The text must go to the link's target; replacing the link itself with a plain file would
    // leave the target old.
    EXPECT_TRUE(fs::is_symlink(folder.Path("link")));
    EXPECT_EQ(fs::status(target).permissions(), ownerOnly);

    // The folder still allows a new file to take this one's place, so the read-only target has to
    // be refused by a check of its own.
    fs::permissions(target, fs::perms::owner_read);
    for (const std::string& path : {target, folder.Path("elsewhere"), folder.Path("a\0b"s), ""s})
        EXPECT_THROW(SaveFile(path, {"newer"}), Error) << path;
    EXPECT_EQ(folder.Read("elsewhere/target"), "new");
    // A name cut off at its zero byte would have created "a".
    EXPECT_FALSE(folder.Has("a"));
}

} // namespace
} // namespace platform
