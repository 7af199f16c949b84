/*
 * Checks the files that the concept engine writes and reads, and its copying and deleting of
 * folders. Each test starts with a temporary folder and a table of two concepts. Expected contents
 * are spelled out to the last blank, so a changed format fails here, and result and project files
 * are also read back.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "concepttree/engine/ConceptTable.h"
#include "concepttree/engine/General.h"
#include "concepttree/engine/Project.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TempFolder.h"

namespace concepttree {
namespace {

using namespace platform;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct FilesTest : testing::Test {
    FilesTest() {
        // The second call for cat comes after a, yet cat keeps its first place and gains a second
        // neighbourhood. In the export the first four fields count as neighbours, an asterisk
        // gives no row, and the fifth field is left out.
        AddNeighborhoods(table, "cat", "the,black,sat,on,story ");
        AddNeighborhoods(table, "a", "*,*,b,c,cat;*,*,b,c,");
        AddNeighborhoods(table, "cat", "a,big,*,*,story ");
    }

    TempFolder folder;
    VLRecord table;
};

TEST_F(FilesTest, TheResultFileSwapsSeparatorsAndReadsBackUnchanged) {
    WriteResultFile(table, folder.Path("result"));
    // Commas become semicolons and semicolons become colons, with a tab after the concept. Reading
    // undoes this and keeps the blank after story.
    EXPECT_EQ(folder.Read("result"),
              Lines({"cat\tthe;black;sat;on;story :a;big;*;*;story ", "a\t*;*;b;c;cat:*;*;b;c;"}));
    const VLRecord read = ReadResultFile(folder.Path("result"));
    EXPECT_THAT(ConceptsOf(read), ElementsAre("cat", "a"));
    EXPECT_EQ(read.Text("cat"), table.Text("cat"));
    EXPECT_EQ(read.Text("a"), table.Text("a"));

    WriteResultFile({}, folder.Path("result"));
    EXPECT_EQ(folder.Read("result"), "");
    EXPECT_THAT(ConceptsOf(ReadResultFile(folder.Path("result"))), ElementsAre());
}

TEST_F(FilesTest, AResultFileMayRepeatAConceptButNotBreakTheIndex) {
    // The blank line is skipped, both entries stay in the index, the later text wins, and what
    // follows the second tab is dropped.
    const VLRecord read = ReadResultFile(folder.Write("result", "a\told\n\na\tnew\tmore\n"));
    EXPECT_THAT(ConceptsOf(read), ElementsAre("a", "a"));
    EXPECT_EQ(read.Text("a"), "new");
    // A line needs a tab with a concept before it. The last two have both and are refused for the
    // concept itself.
    for (const char* line : {"no tab", "\tx", "key20\tx", "\"a,b\tx\""}) {
        EXPECT_THAT([&] { ReadResultFile(folder.Write("result", line)); },
                    ThrowsMessage<Error>(HasSubstr("result: The file is damaged")));
    }
}

TEST_F(FilesTest, TheExportHasARowForEachNeighbourInIndexOrder) {
    // The old content is overwritten. Repeated neighbours keep their rows: six rows for cat, and
    // four for a, with b and c twice.
    ExportPairs(table, folder.Write("table", "replaced"), [](size_t, size_t) {});
    EXPECT_EQ(folder.Read("table"), Lines({"Center\tNeighborhood", "cat\tthe", "cat\tblack", "cat\tsat",
                                           "cat\ton", "cat\ta", "cat\tbig", "a\tb", "a\tc", "a\tb", "a\tc"}));
}

TEST_F(FilesTest, WordListsTakeAnySeparator) {
    // Commas, semicolons, CR LF, LF and a lone CR all separate. Outer blanks and empty words
    // vanish, quotes protect a comma, and the second z is kept.
    EXPECT_THAT(ReadWordList(folder.Write("list", " z , b; c \r\n\r\n\"x, y\"\n;;new york\rz")),
                ElementsAre("z", "b", "c", "x, y", "new york", "z"));
}

TEST_F(FilesTest, AProjectIsTenLinesAndThreeFilesInItsFolder) {
    const std::string home = folder.MakeFolder("a, b") + '/';
    MadeEntries made;
    WriteProject({{.gstrProjDir = home,
                   .gstrProjName = "Name",
                   .gstrProjAuth = "\"Doe\", Jane",
                   .gstrProjDesc = "pasted\nline",
                   .gstrProjCDate = "then",
                   .gstrProjMDate = "now",
                   .gstrArchiveDir = "/texts/",
                   .glngArchiveSize = 12,
                   .glngHALVETSize = -3,
                   .gvarGowords = {"z", "a"},
                   .gvlrHash = std::make_shared<VLRecord>(table)},
                  ListMode::Stopwords},
                 folder.Path("p.prj"), made);
    EXPECT_THAT(made.Paths(),
                ElementsAre(home + "encoded_halvet.txt", home + "gowords.txt", home + "stopwords.txt"));
    // The line end in the description becomes a blank, or the file would have more than ten lines.
    // Numbers carry a blank on both sides, a minus sign taking the place of the first.
    EXPECT_EQ(folder.Read("p.prj"), Lines({home, "Name", "\"Doe\", Jane", "pasted line", "then", "now",
                                           "/texts/", " 1 ", " 12 ", "-3 "}));
    EXPECT_EQ(folder.Read("a, b/stopwords.txt"), "");
    EXPECT_EQ(folder.Read("a, b/gowords.txt"), Lines({"z", "a"}));

    const StoredProject read = ReadProject(folder.Path("p.prj"), [](size_t) {});
    EXPECT_EQ(read.State.gstrSaveDir + '|' + read.State.gstrSaveFile, folder.Path() + "/|p.prj");
    // Emptying the file shows that the next WriteProject writes the words held in memory.
    folder.Write("a, b/gowords.txt", "");
    WriteProject(read, folder.Path("again.prj"), made);
    EXPECT_EQ(folder.Read("again.prj"), folder.Read("p.prj"));
    EXPECT_EQ(folder.Read("a, b/gowords.txt"), Lines({"z", "a"}));
    EXPECT_THAT(ConceptsOf(*read.State.gvlrHash), ElementsAre("cat", "a"));
}

TEST_F(FilesTest, ADamagedProjectFileIsRefusedWithTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"/p/\n\n\n\n\n\n\n0\n0\n", "fewer than 10 lines"},
        {"/p/\n\n\n\n\n\n\n3\n0\n0", "list type"},
        {"/p/\n\n\n\n\n\n\n1\nx\n0", "line 9 is no number"},
        {"\n\n\n\n\n\n\n1\n0\n0", "no project folder"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { ReadProject(folder.Write("p.prj", each.first), [](size_t) {}); },
                    ThrowsMessage<Error>(HasSubstr(each.second)));
    }
}

TEST_F(FilesTest, CopiesKeepTheirNamesAndStayInTheirFolder) {
    const std::string large(300'000, 'x');
    // Two names differ only in case, so the file system must tell case apart. Neither the hidden
    // file nor the subfolder is copied. Backslashes are legal in a POSIX file name, but here they
    // make the copy fail with a reason.
    for (const char* name : {"A.txt", "a.txt", ".hidden", "sub/b", "x\\..\\..\\out"})
        folder.Write(Concat("from/", name), large);
    MadeEntries made;
    const Failures failures = CopyTexts(
        folder.Path("from"), folder.Path("to"), [] {}, made);
    EXPECT_THAT(made.Paths(),
                ElementsAre(folder.Path("to"), folder.Path("to/A.txt"), folder.Path("to/a.txt")));
    EXPECT_THAT(failures.Text(), HasSubstr("out: The name holds a folder separator"));
    EXPECT_EQ(DeleteFolder(folder.Path("from")), 0);
    EXPECT_THAT(folder.Files(), ElementsAre("to/A.txt", "to/a.txt"));
    EXPECT_EQ(folder.Read("to/a.txt"), large);
}

TEST_F(FilesTest, DeleteFolderRemovesOneTreeAndFollowsNoLink) {
    namespace fs = std::filesystem;
    folder.Write("kept/file", "");
    folder.Write("doomed/.hidden/ blank /file", "");
    fs::permissions(folder.Write("doomed/read-only", ""), fs::perms::owner_read);
    fs::create_directory_symlink(folder.Path("kept"), folder.Path("doomed/link"));
    // A blank, a relative name, a missing folder, wrong case, a plain file, a final dot, and a
    // link with a slash after it are each refused.
    for (const std::string& refused :
         {std::string(" "), std::string("bare"), folder.Path("missing"), folder.Path("KEPT"),
          folder.Path("kept/file"), folder.Path("kept/."), folder.Path("doomed/link/")})
        EXPECT_EQ(DeleteFolder(refused), RefusedPath) << refused;
    {
        // The fault makes the removal of one file fail and ends with this block, so the later
        // deletion can succeed.
        const FileFaults fault(FileOperation::Remove, "read-only", EBUSY);
        EXPECT_EQ(DeleteFolder(folder.Path("doomed")), EBUSY);
    }
    // This call throws unless .hidden still exists, so the failed deletion must have left that
    // folder.
    fs::create_directory_symlink(folder.Path("kept"), folder.Path("doomed/.hidden/link"));
    // Blanks around the path are ignored, and the nested folder with blanks in its name has to go
    // too.
    EXPECT_EQ(DeleteFolder(' ' + folder.Path("doomed/ ")), 0);
    EXPECT_FALSE(folder.Has("doomed"));
    EXPECT_THAT(folder.Files(), ElementsAre("kept/file"));
}

} // namespace
} // namespace concepttree
