/*
 * Works on the element lists directly, mostly without typed commands: how text becomes lines, what
 * a failed load leaves, how bad indexes are answered, and how atoms and compounds refer to each
 * other. The lists belong to the Rig's engine, so their errors arrive in its log.
 */
#include "events/engine/clsStrElements.h"
#include "tests/events/engine/Rig.h"
#include "tests/support/FileFaults.h"

namespace events {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

struct ListsTest : testing::Test, Rig {};

// Only a carriage return followed by a line feed ends a line; either one alone stays in the text.
// Empty lines are dropped at the end but kept elsewhere.
TEST_F(ListsTest, AFileBecomesItsLinesUpToTheLastThatIsNotEmpty) {
    // 131,071 characters and a carriage return fill one read of 131,072 bytes, so whether the line
    // ends there depends on the byte after it.
    const std::string firstRead(128 * 1024 - 1, 'x'); // the file is read so much at a time, and one more byte
    const std::pair<std::string, Texts> cases[] = {
        {"a\r\nb\r\n\r\n", {"a", "b"}},
        {"\r\na\r\n\r\nb", {"", "a", "", "b"}},
        {"a\nb\r", {"a\nb\r"}},
        {"", {}},
        {firstRead + "\r\nb\r", {firstRead, "b\r"}},
        {firstRead + "\r\r\n\r\n", {firstRead + "\r"}},
    };
    clsMembers& members = space.Members();
    for (const auto& [content, lines] : cases) {
        ASSERT_TRUE(members.LoadFileSpec(host.Folder.Write("Data/Some.txt", content)));
        EXPECT_EQ(members.DataArray(), lines);
        EXPECT_EQ(members.MaxIndex(), std::ssize(lines) - 1);
    }
    EXPECT_EQ(members.FileName(), "Some");
    EXPECT_EQ(members.FilePath(), host.Folder.Path("Data"));

    members.Clear();
    // A cleared list reports 0 here although it holds nothing, unlike a loaded empty file, which
    // gives -1.
    EXPECT_EQ(members.MaxIndex(), 0);
    EXPECT_EQ(members.Count(), 0);
    EXPECT_EQ(members.GetElement(7), "");
}

TEST_F(ListsTest, AMissingFileLeavesTheListButAnUnreadableOneClearsIt) {
    clsLinks& links = space.Links();
    // The path x counts as none, so the load stops before it looks for a file.
    links.SetDataPath("x");
    EXPECT_FALSE(links.LoadFileName("Links.txt"));
    EXPECT_THAT(log.back(), testing::EndsWith("\tLoad aborted: Data path is not set"));

    links.SetDataPath(host.Folder.Path("Data"));
    EXPECT_TRUE(links.LoadFileName("Links.txt"));
    EXPECT_FALSE(links.LoadFileName(""));
    EXPECT_THAT(log.back(), testing::EndsWith("unavailable: ~/Data/Links"));
    // The missing file was noticed before the list was touched. The read fault below strikes
    // later, when the old lines are already given up.
    EXPECT_EQ(links.Count(), 3);

    const support::FileFaults faults(FileOperation::Read, "Links.txt");
    EXPECT_FALSE(links.LoadFileName("Links.txt"));
    EXPECT_THAT(log.back(),
                testing::HasSubstr("\t          Error in clsLinks.LoadFileName: Error in clsFile.ReadAll: "));
    EXPECT_FALSE(links.Parsed());
}

TEST_F(ListsTest, ABadIndexIsNotifiedExceptByTheFieldList) {
    space.Members().SetElement(1, "x");
    atoms.Compounds().SetAsString("x\t0");
    EXPECT_EQ(atoms.Compounds().GetElement(-1), "");
    EXPECT_THAT(log,
                ElementsAre("Error:          Dysfunction in clsMembers.SetElement: Subscript out of range",
                            "Error:Dysfunction in clsCompounds.GetElement: Subscript out of range"));

    clsStrElements fields;
    fields.SetAsString("a\t\tb");
    EXPECT_FALSE(fields.Parsed());
    // The delimiter has to be set before the text, which is otherwise not split.
    fields.SetDelimiter(Tab);
    fields.SetAsString("a\t\tb");
    EXPECT_THAT(fields.DataArray(), ElementsAre("a", "", "b"));
    EXPECT_THAT([&] { fields.GetElement(3); },
                ThrowsMessage<Error>(StartsWith("Error in clsStrElements.GetElement: ")));
}

TEST_F(ListsTest, ASnapshotOutlivesChangesAndTheCompoundIndexFollowsThem) {
    clsCompounds& compounds = atoms.Compounds();
    compounds.SetAsString("x\t0\r\n\r\ny\t1\r\ny\t2");
    const Snapshot before = compounds.TakeSnapshot();
    EXPECT_EQ(compounds.IndexOf("y"), 2);
    EXPECT_EQ(compounds.IndexOf(""), std::nullopt);

    compounds.SetElement(2, "z\t1");
    atoms.BuildCompounds("y", "5");
    atoms.BuildCompounds("Y", "5");
    EXPECT_THAT(compounds.DataArray(), ElementsAre("x\t0", "", "z\t1", "y\t2\t5", "Y\t5"));
    EXPECT_THAT(*before, ElementsAre("x\t0", "", "y\t1", "y\t2"));
}

TEST_F(ListsTest, AtomsGiveTheirNamesOrThrow) {
    atoms.SetAsString("1\t2\t3\tAnn\tx\r\n4\t5\t6\tBob");
    EXPECT_EQ(atoms.GetAtomName(1), "Bob");
    EXPECT_EQ(atoms.GetTransformAtoms(), "Ann\tx\r\nBob");
    // Three fields are positions only, so there is no name to give.
    atoms.SetElement(1, "4\t5\t6");
    EXPECT_THROW(atoms.GetAtomName(1), Error);
    EXPECT_THROW(atoms.GetAtomName(2), Error);
    EXPECT_THAT([&] { atoms.GetTransformAtoms(); },
                ThrowsMessage<Error>(StartsWith("Error in clsAtoms.GetTransform: ")));
}

// Atoms 0 and 1 average 1.5, 3.5 and -1.5, which round to 2, 4 and -2. The bad lines name a
// coordinate too large for the result, an atom with two coordinates, a position past the end and a
// word.
TEST_F(ListsTest, TheOriginIsTheMeanWithHalvesToEven) {
    atoms.SetAsString("1\t3\t-1\r\n2\t4\t-2\r\n0\t0\t1e30\r\n1\t1");
    std::array<std::int32_t, 3> at{};
    const auto locate = [&](const char* line) { clsCompound(line).Origin(at[0], at[1], at[2], atoms); };
    locate("x\t0\t1");
    for (const char* bad : {"x\t2", "x\t3", "x\t4", "x\tone"})
        EXPECT_THROW(locate(bad), Error) << bad;
    // A failed call leaves the earlier results as they were.
    EXPECT_THAT(at, ElementsAre(2, 4, -2));
    // A compound without atoms gives zeros and does not divide by its count.
    locate("x");
    EXPECT_THAT(at, ElementsAre(0, 0, 0));
}

} // namespace
} // namespace events
