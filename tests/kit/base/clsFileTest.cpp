/*
 * Drives one file class under two profiles, strict and lenient, and pins where they part: the form
 * of the folder, where a bare name is looked for, whether a failure is thrown or answered with
 * false, and how the error is worded. The fixture's two objects share one host and its temporary
 * folder, but each remembers its own file spec, so a call without a path works on what earlier
 * calls left there. The order of calls within a test therefore matters.
 */
#include <gmock/gmock.h>

#include "kit/base/clsFile.h"
#include "platform/base/Text.h"
#include "tests/support/FileFaults.h"
#include "tests/support/RecordingHost.h"

namespace kit {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::ThrowsMessage;

// Members are initialised in the order they stand, and the host must come first because the folder
// reference and both files are built from it.
struct clsFileTest : testing::Test {
    support::RecordingHost host;
    const support::TempFolder& folder = host.Folder;
    clsFile strict{host, FileProfile::Strict};
    clsFile lenient{host, FileProfile::Lenient};
};

TEST_F(clsFileTest, TakesNamesApart) {
    // A row holds the spec, folder, full name, name without extent, and extent; the spec must also
    // come back unchanged. The last dot divides, so "archive.tar.gz" gives "archive.tar" and "gz".
    // README has no dot and is answered for both parts, and the dot in the folder d.e does not
    // count.
    const std::array<const char*, 5> cases[] = {
        {R"(C:\Data\A1\Members.txt)", R"(C:\Data\A1)", "Members.txt", "Members", "txt"},
        {"/d/archive.tar.gz", "/d", "archive.tar.gz", "archive.tar", "gz"},
        {R"(C:\d.e\README)", R"(C:\d.e)", "README", "README", "README"},
        {"/d/.profile", "/d", ".profile", "", "profile"},
        {"/d/", "/d", "", "", ""},
    };
    for (const auto& row : cases) {
        strict.SetFileSpec(row[0]);
        EXPECT_THAT((std::array{strict.FileSpec(), strict.Path(), strict.NamedExtent(), strict.Name(),
                                strict.Extent()}),
                    testing::ElementsAreArray(row));
    }
    lenient.SetFileSpec(cases[0][0]);
    EXPECT_EQ(lenient.Path(), R"(C:\Data\A1\)");
}

TEST_F(clsFileTest, PlacesBareNamesByProfile) {
    folder.Write("x.txt", "here");
    EXPECT_THROW(strict.ReadAll("x.txt"), Error);
    EXPECT_EQ(strict.Path(), "");
    // FileExists finds the bare name in the host's folder and leaves the object pointing there, so
    // ReadAll without a path then works although ReadAll with the bare name threw.
    EXPECT_TRUE(strict.FileExists("x.txt"));
    EXPECT_EQ(strict.ReadAll(), "here");
    strict.SetFileSpec("");
    EXPECT_EQ(strict.FileSpec(), folder.Path() + "/");

    EXPECT_FALSE(lenient.FileExists("x.txt")) << "listed in the current folder";
    lenient.SetFileSpec("");
    EXPECT_EQ(lenient.Size(), 4U);

    EXPECT_FALSE(strict.FileExists(folder.Path("Data")));
    EXPECT_TRUE(lenient.FileExists(folder.Path("Data")));
    // A plain file's path passes too, so a true answer here does not prove that the path is a
    // folder.
    EXPECT_TRUE(strict.FolderExists(folder.Path("x.txt")));
    EXPECT_FALSE(strict.FolderExists(""));
}

TEST_F(clsFileTest, SavesWholeOrAppends) {
    EXPECT_FALSE(strict.Save("nameless"));
    EXPECT_TRUE(lenient.Save("a", "f.txt", true));
    EXPECT_TRUE(lenient.Save("b\r\n", {}, true));
    // Save adds a CR LF even to text that ends in one, hence the empty line after "b".
    EXPECT_EQ(folder.Read("f.txt"), "a\r\nb\r\n\r\n");
    EXPECT_TRUE(lenient.Save("c"));
    EXPECT_EQ(folder.Read("f.txt"), "c\r\n");
}

TEST_F(clsFileTest, ReadsLinesEndedByCrLfOrCr) {
    EXPECT_EQ(strict.ReadLine(), "");
    EXPECT_FALSE(strict.Eof());
    EXPECT_TRUE(strict.OpenForRead(folder.Write("f", "a\r\nb\rc\nd\r\n\r\ne")));
    std::vector<std::string> lines;
    while (!strict.Eof()) {
        lines.push_back(strict.ReadLine());
        // Opening again while the channel is open is refused and must not move the reading
        // position, or lines would repeat.
        EXPECT_FALSE(strict.OpenForRead());
    }
    EXPECT_THAT(lines, ElementsAre("a", "b", "c\nd", "", "e"));
    EXPECT_EQ(strict.ReadLine(), "");
    strict.CloseFileRead();
    // Reading after a close opens the remembered file again from its start.
    EXPECT_EQ(strict.ReadLine(), "a");
}

// Lines of three bytes put a CR and its LF on either side of some buffer's end, whatever its size.
TEST_F(clsFileTest, CopiesLinesFromOneChannelToTheOtherAcrossBuffers) {
    const std::string text =
        support::Lines(std::vector<std::string>(150'000, "x")) + std::string(400'000, 'y');
    strict.OpenForRead(folder.Write("in", text));
    strict.OpenForWrite(folder.Write("out", "old\r\n"));
    while (!strict.Eof())
        strict.WriteLine(strict.ReadLine());
    EXPECT_TRUE(strict.CloseFileWrite());
    // The old line stays because OpenForWrite appends, and the last CR LF is WriteLine's, as the
    // text has none at its end. Comparing inside EXPECT_TRUE keeps a mismatch from printing some
    // 850 KB.
    EXPECT_TRUE(folder.Read("out") == "old\r\n" + text + "\r\n");
}

TEST_F(clsFileTest, DescribesFailuresByProfile) {
    const std::string path = folder.Path("none/f");
    const std::string file = " File: " + path;
    const std::string missing = "No such file or directory" + file;
    strict.SetFileSpec(path);
    EXPECT_THAT([&] { strict.ReadAll(); }, ThrowsMessage<Error>("Error in clsFile.ReadAll: " + missing));
    EXPECT_THAT([&] { strict.Save(""); }, ThrowsMessage<Error>("Error in clsFile.Save: " + missing));
    // The file is named twice here, once by the failed open and once by ReadLine, which passes the
    // error on.
    EXPECT_THAT([&] { strict.ReadLine(); },
                ThrowsMessage<Error>("clsFile.ReadLine: Error in clsFile.OpenForRead: " + missing + file));
    EXPECT_THAT(
        [&] { strict.WriteLine(""); },
        ThrowsMessage<Error>("Error in clsFile.WriteLine: Error in clsFile.OpenForWrite: " + missing));

    const std::string badChannel = "Bad file name or number" + file;
    EXPECT_FALSE(lenient.Save("", path));
    EXPECT_FALSE(lenient.OpenForRead());
    EXPECT_FALSE(lenient.OpenForAppend());
    EXPECT_THAT([&] { lenient.ReadAll(); }, ThrowsMessage<Error>("ReadAll: " + missing));
    EXPECT_THAT([&] { lenient.ReadLine(); }, ThrowsMessage<Error>("ReadLine: " + badChannel));
    EXPECT_THAT([&] { lenient.WriteLine(""); }, ThrowsMessage<Error>("WriteLine: " + badChannel));
}

TEST_F(clsFileTest, ClosingTellsOfLostLines) {
    for (const FileOperation operation : {FileOperation::Write, FileOperation::Close}) {
        const support::FileFaults full(operation, "f");
        strict.SetFileSpec("f");
        // The line only reaches a buffer, so no error shows until the close has to write it out.
        strict.WriteLine("buffered");
        EXPECT_FALSE(strict.CloseFileWrite());
        EXPECT_EQ(strict.Failure().Number(), ENOSPC);
        EXPECT_TRUE(strict.CloseFileWrite()) << "nothing is open any more";
    }
}

} // namespace
} // namespace kit
