/*
 * Checks the export of a pulled Mart into two files: Links.txt, with a line for each value and the
 * keys it occurs under, and Paired.txt, with the pairs of values that share a key. A Mart must be
 * pulled before each export, so the tests do that first and then export by a typed command or a
 * direct call. Results are compared with written-out lines, with pairs computed independently of
 * the sorting, or with line counts. The failure and interruption tests also check which of the two
 * files still holds its old text.
 */
#include <algorithm>
#include <map>
#include <set>

#include "tests/support/FileFaults.h"
#include "tests/support/Mischief.h"
#include "tests/warehouse/engine/Rig.h"

namespace warehouse {
namespace {

using namespace platform;
using namespace support;
using namespace testing;

struct ExportRig : Rig {
    // Both files exist beforehand with a known text, so that one an export did not touch can be
    // told from one it wrote.
    ExportRig() {
        Write("Links.txt", "old");
        Write("Paired.txt", "old");
    }

    bool Replaced(const std::string& name) const { return Read(name) != "old"; }
};

struct ExportTest : Test, ExportRig {};

TEST_F(ExportTest, TheFilesHoldEachLinkAndEachPairOfEachGroup) {
    // In the plain case x holds a and b, its repeated a counting once, and y holds a. So a is
    // linked to x and y, b to x, and only x has two values to make a pair.
    const struct {
        const char* What;
        // A pair found in two groups is written twice. Lines are ordered as whole texts by their
        // bytes, so "a b**c" precedes "a**c", a blank being lower than an asterisk.
        Texts Mart, Links, Pairs;
    } cases[] = {
        {"plain", {"x\ta", "x\tb", "y\ta", "x\ta"}, {"a\tx\ty", "b\tx"}, {"a**b"}},
        {"a pair of several groups",
         {"x\ta", "x\tb", "y\ta", "y\tb"},
         {"a\tx\ty", "b\tx\ty"},
         {"a**b", "a**b"}},
        {"keys merge across case, values do not",
         {"X\tq", "x\tQ", "x\tp"},
         {"p\tx", "q\tX\tx"},
         {"Q**p", "q**Q", "q**p"}},
        {"keys of UTF-8 merge across Unicode's case",
         {"\xC3\x84\tone", "\xC3\xA4\ttwo", "x\tz", "x\t\xC3\x89lan", "y\t\xC3\xA9lan"},
         {"one\t\xC3\x84", "two\t\xC3\xA4", "z\tx", "\xC3\x89lan\tx\ty"},
         {"one**two", "z**\xC3\x89lan"}},
        {"other keys merge across Windows-1252's case, not with UTF-8",
         {"\xC4\tone", "\xE4\ttwo", "\xC3\xA4\tthree"},
         {"one\t\xC4", "three\t\xC3\xA4", "two\t\xE4"},
         {"one**two"}},
        {"a value within another", {"B\tRedwood", "b\tRed"}, {"Red\tb", "Redwood\tB"}, {"Redwood**Red"}},
        {"a value within or like its key",
         {"8080\t80", "8080\t8080", "880\t80"},
         {"80\t8080\t880", "8080\t8080"},
         {"80**8080"}},
        {"an empty value only as the first",
         {"X\ta", "x\t", "y\t", "y\tb"},
         {"\tx\ty", "a\tX", "b\ty"},
         {"**b"}},
        {"whole lines are ordered",
         {"x\ta", "x\tc", "y\ta b", "y\tc"},
         {"a\tx", "a b\ty", "c\tx\ty"},
         {"a b**c", "a**c"}},
    };
    for (const auto& each : cases) {
        PullMart(each.Mart);
        Enter("Export");
        EXPECT_EQ(Read("Links.txt"), Lines(each.Links)) << each.What;
        EXPECT_EQ(Read("Paired.txt"), Lines(each.Pairs)) << each.What;
    }
}

struct PairsTest : ExportTest {
    // Names that begin one another and hold the delimiter, in groups of which every third is large.
    static Texts Mart(Mischief& mischief, int rows, size_t smallGroups, size_t largeGroups) {
        // This group makes sure of at least one pair, since an export without any fails.
        Texts mart{"k\ta", "k\tb"};
        for (int row = 0; row < rows; ++row) {
            // With 300 rows, 90 small and 3 large groups, every third row goes to one of 3 keys,
            // about 33 rows each, while the other 200 rows spread over 90 keys.
            std::string line = Concat(mischief.Below(row % 3 == 0 ? largeGroups : smallGroups), Tab);
            for (size_t length = mischief.Below(5); length > 0; --length)
                line += mischief.OneOf("a|A|*|**| |\x01|\xE9");
            mart.push_back(line);
        }
        return mart;
    }

    // Each mart line's group is the start of its line, and its values are distinct without letter case.
    void ExpectThePairsOfTheGroupsSortedAsText(const Texts& mart) {
        // The views point into the lines of mart. The set drops repeated values and orders the
        // rest, which fixes which value stands first in each pair.
        std::map<std::string_view, std::set<std::string_view>> groups;
        for (const std::string& line : mart)
            groups[Split(line, Tab)[0]].insert(Split(line, Tab)[1]);
        Texts expected;
        for (const auto& [key, values] : groups) {
            const Texts pairs = engine.Transforms().Combinatorics(Concat(key, Tab, Join(values, Tab)));
            expected.insert(expected.end(), pairs.begin(), pairs.end());
        }
        // The groups' pairs were appended key by key, but the file is sorted across all groups.
        std::ranges::sort(expected);

        PullMart(mart);
        ASSERT_TRUE(whse.Pairs().Export());
        // Compared inside EXPECT_TRUE so that a failure does not print both texts, which can be
        // very long.
        EXPECT_TRUE(Read("Paired.txt") == Lines(expected));
        EXPECT_EQ(whse.Pairs().Count(), std::ssize(expected));
    }
};

TEST_F(PairsTest, ThePairsAreThoseOfTheGroupsSortedAsText) {
    ForEachSeed(
        30, [&](Mischief& mischief) { ExpectThePairsOfTheGroupsSortedAsText(Mart(mischief, 300, 90, 3)); });
}

// Pairs that outnumber the values many times over are written a range of heads at a time.
TEST_F(PairsTest, FarMorePairsThanValuesAreSortedAsText) {
    // The 3000 rows of every third turn share 6 keys, about 500 rows each. Pairs grow with the
    // square of a group's values, so they far outnumber the values.
    ForEachSeed(
        1, [&](Mischief& mischief) { ExpectThePairsOfTheGroupsSortedAsText(Mart(mischief, 9000, 3000, 6)); });
}

TEST_F(ExportTest, AGroupIsCombinedInItsOwnOrderUnlessStopped) {
    const iFnTransforms& transforms = engine.Transforms();
    // The first field is the key. The order of the values is kept, so r leads its pairs although p
    // and q sort before it.
    EXPECT_THAT(transforms.Combinatorics("k\tr\tp\tq"), ElementsAre("r**p", "r**q", "p**q"));
    EXPECT_THAT(transforms.Combinatorics("k\tr"), IsEmpty());
    // After Stop even a group of two values gives nothing.
    Enter("Stop");
    EXPECT_THAT(transforms.Combinatorics("k\tr\tp"), IsEmpty());
}

TEST_F(ExportTest, EachStageIsReported) {
    // Record / 10 makes 25 groups, each with the values 0 to 9. That is 25 x 45 = 1125 pairs, but
    // just 10 links, since all groups share the same values.
    Texts mart;
    for (int record = 0; record < 250; ++record)
        mart.push_back(Concat(record / 10, Tab, record % 10));
    PullMart(mart);
    // The Stop typed beforehand, with no export running, must not cancel the one that follows.
    EXPECT_THAT(Enter("Stop|Ep"),
                ElementsAre("Pairs Export beginning...",
                            "10 links saved as tabular data to file " + Path("Links.txt"), "Pairs sorted",
                            "Pairs saved as " + Path("Paired.txt"),
                            MatchesRegex("Pairs Export complete \\(Process time: [0-9.]+\\)"),
                            "1125 pairs Exported"));
    EXPECT_THAT(progress, ElementsAre("Assembling atoms and links: record 100+",
                                      "Assembling atoms and links: record 200+", "Combining atom 0...",
                                      "Combining atom 10...", "Combining atom 20..."));
    EXPECT_EQ(whse.LinkCount(), 10);
}

TEST(ExportFailureTest, AFailedExportSaysWhyAndKeepsThePairsFile) {
    Texts hugeGroup;
    // One group of 66,000 values has 66,000 x 65,999 / 2 = 2,177,967,000 pairs, more than a signed
    // 32-bit integer can hold; the export is expected to end in Overflow.
    for (int value = 0; value < 66'000; ++value)
        hugeGroup.push_back(Concat("x\t", value));
    const struct {
        Texts Mart;
        const char* TypedBefore;
        // The file whose writing fails; "none" matches no file. Failing Mart.txt spoils the pull,
        // so the export finds nothing to work on.
        const char* FullFile;
        std::string Reason;
        // Links are saved before the pairs are made, so a failure in the later stage leaves new
        // links beside the old pairs.
        bool LinksSaved;
    } cases[] = {
        {GroupsOfTwo(1), "", "Mart.txt", "Unable to Export pairs because the Mart has not been pulled",
         false},
        {GroupsOfTwo(1), "Load", "none", ExportError + "Subscript out of range", false},
        {GroupsOfTwo(1), "", "Links.txt", ExportError + "No space left on device", false},
        {GroupsOfTwo(1), "", "Paired.txt", "Pairs sorted", true},
        {{"x\ta", "y\tb"}, "", "none", ExportError + "Subscript out of range", true},
        {hugeGroup, "", "none", ExportError + "Overflow", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Reason);
        ExportRig rig;
        // Must be in force before the pull, as one case fails there.
        const FileFaults full(FileOperation::Write, each.FullFile);
        rig.PullMart(each.Mart);
        rig.Enter(each.TypedBefore);
        const Texts said = rig.Enter("Export Pairs");
        // The reason is the last response but one; the closing one names the file and is also
        // shown in a box.
        EXPECT_THAT(said.at(said.size() - 2), StartsWith(each.Reason));
        EXPECT_EQ(said.back(), "Unable to Export pairs to " + rig.Path("Paired.txt"));
        EXPECT_EQ(rig.host.Boxes.back().Text, said.back());
        EXPECT_EQ(rig.Replaced("Links.txt"), each.LinksSaved);
        EXPECT_FALSE(rig.Replaced("Paired.txt") || rig.whse.Pairs().Exported());
    }
}

TEST(ExportInterruptedTest, StopLeavesEachFileOldOrComplete) {
    const std::tuple<const char*, bool, bool> cases[] = {
        // Stop is typed after this text; whether the links and the pairs are then saved
        {"Assembling", false, false},
        {"Sort percentage", true, false},
        {"Combining atom 10.", true, false},
        {"Combining atom 100.", true, true}, // the last group: only the final sort is left
    };
    for (const auto& [cue, linksSaved, pairsSaved] : cases) {
        SCOPED_TRACE(cue);
        ExportRig rig;
        rig.PullMart(GroupsOfTwo(101));
        // The full stop in the cue "Combining atom 10." keeps it from matching the message for
        // atom 100.
        rig.TypeAfter(cue, "Stop");
        EXPECT_EQ(rig.whse.Pairs().Export(), pairsSaved);
        // The request to cancel stays set even if it came too late to keep the pairs from being
        // saved.
        EXPECT_TRUE(rig.whse.Pairs().CancelExport());
        EXPECT_EQ(rig.said.back() == "Pairs Export stopped", !pairsSaved);
        // 101 groups of two give 202 links and 101 pairs. The old text has no line end, so a count
        // of 0 means the file was left alone.
        EXPECT_EQ(std::ranges::count(rig.Read("Links.txt"), '\n'), linksSaved ? 202 : 0);
        EXPECT_EQ(std::ranges::count(rig.Read("Paired.txt"), '\n'), pairsSaved ? 101 : 0);
    }
}

TEST(ExportInterruptedTest, CommandsTypedMeanwhileLeaveBothFilesFromOneMart) {
    const std::pair<const char*, int> cases[] = {
        {"Clear", 101}, {"Load Other|Pull", 101}, {"Export", 101}, {"Load Other|Pull|Export", 1}};
    for (const char* cue : {"Assembling", "Sort percentage", "Combining atom 10.", "Combining atom 100."}) {
        for (const auto& [typed, pairCount] : cases) {
            SCOPED_TRACE(Concat(typed, " after ", cue));
            Rig rig;
            // The first line is the header, which leaves one group with two values: 2 links and 1
            // pair, easily told from the 202 and 101 of the first Mart.
            rig.Write("Other", Lines({"k\tv", "x\tp", "x\tq"}));
            rig.PullMart(GroupsOfTwo(101));
            rig.TypeAfter(cue, typed);
            // The outer export reports failure just where an inner one has written both files from
            // the newly pulled Mart; in the other cases it finishes with its own.
            EXPECT_EQ(rig.whse.Pairs().Export(), pairCount == 101);
            EXPECT_EQ(std::ranges::count(rig.Read("Links.txt"), '\n'), 2 * pairCount);
            EXPECT_EQ(std::ranges::count(rig.Read("Paired.txt"), '\n'), pairCount);
            EXPECT_EQ(rig.whse.Pairs().Count(), pairCount);
        }
    }
}

} // namespace
} // namespace warehouse
