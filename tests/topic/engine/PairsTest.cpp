/*
 * Compares the pair table with a plain search by halving on random lines, then checks how the
 * pairs file is imported. The search is the measure even when the lines are out of order, so the
 * table has to miss the same pairs that the search misses. The import cases follow one file
 * through good, empty, missing and unreadable states and look at the pairs the engine holds
 * afterwards.
 */
#include <algorithm>
#include <cmath>

#include "tests/support/Mischief.h"
#include "tests/topic/engine/Core.h"

namespace topic::test {
namespace {

using PairsTest = CoreTest;

// Needs no sorted input. On unsorted lines it can miss a key that is present, and which keys it
// misses depends on the exact middles it visits. With no lines, high starts at -1 and the result
// is false.
bool FoundByHalving(const std::vector<std::string_view>& lines, std::string_view key) {
    for (long low = 0, high = std::ssize(lines) - 1; low <= high;) {
        // lrint rounds a half to the even number in the default mode: 0 and 1 give 0, but 1 and 2
        // give 2, where whole division would give 1. Another rounding visits other lines and
        // changes the answers on unsorted input.
        const long middle = std::lrint(static_cast<double>(low + high) / 2);
        if (key == lines[middle])
            return true;
        if (key < lines[middle])
            high = middle - 1;
        else
            low = middle + 1;
    }
    return false;
}

// Few lines among many names are kept as lists, many as a matrix.
TEST(PairTable, AnswersAsASearchByHalvingDoesWhetherOrNotTheLinesAreSorted) {
    support::ForEachSeed(60, [](support::Mischief& mischief) {
        Texts names{"a", "A", "a b", "ab", "*", "a*", "*b", "b", "a**b", "\xE9"};
        // Either the ten awkward names alone or 150 names, so that both ways of keeping the lines
        // are reached.
        names.resize(mischief.Below(2) == 0 ? names.size() : 150);
        for (size_t i = 10; i < names.size(); ++i)
            names[i] = Concat('n', i);
        Texts lines(mischief.Below(120));
        for (std::string& line : lines) {
            // About one line in twenty stays empty, as blank lines in a file would be.
            if (mischief.Below(20) != 0)
                line = Concat(names[mischief.Below(names.size())], "**", names[mischief.Below(names.size())]);
        }
        std::ranges::sort(lines);
        // Up to two swaps after the sort leave the lines sorted or slightly out of order. No swap
        // is tried on an empty list, which has no index to pick.
        for (size_t swaps = lines.empty() ? 0 : mischief.Below(3); swaps > 0; --swaps)
            std::swap(lines[mischief.Below(lines.size())], lines[mischief.Below(lines.size())]);

        const PairTable table(platform::Join(lines, "\r\n"));
        const std::vector<std::string_view> searched = table.Lines();
        const auto check = [&](std::string_view first, std::string_view second) {
            const std::string key = Concat(first, "**", second);
            EXPECT_EQ(table.PairExists(table.Find(first), table.Find(second)), FoundByHalving(searched, key))
                << key;
        };
        for (const std::string& line : lines) {
            // Moves on by one character, not two, because names may hold stars: "a*" and "*b" join
            // to "a****b", which can be cut at 1, 2 or 3.
            for (size_t at = line.find("**"); at != std::string::npos; at = line.find("**", at + 1)) {
                check(line.substr(0, at), line.substr(at + 2));
                // The reversed pair and the random partner below mostly ask for pairs that are in
                // no line.
                check(line.substr(at + 2), line.substr(0, at));
                check(line.substr(0, at), names[mischief.Below(names.size())]);
            }
        }
    });
}

TEST_F(PairsTest, ImportDropsTheLastLineEndsAndTheOuterBlanksOfTheLines) {
    Write("Paired.txt", " a**b\r\n\r\nx**y \r\n\r\n");
    EXPECT_EQ(Do("Im").back(), "Import complete of 3 pairs from " + Path("Paired.txt"));
    // The buffer keeps the blanks around each line and loses only the line ends at its end. The
    // array has the blanks trimmed, and the empty line in the middle still counts, which makes 3
    // pairs.
    EXPECT_EQ(engine.Data().PairsStringBuffer(), " a**b\r\n\r\nx**y ");
    EXPECT_THAT(engine.Data().PairsArray(), ElementsAre("a**b", "", "x**y"));

    // An empty file is a successful import of 0 pairs, not of one empty pair.
    Write("Paired.txt", "");
    EXPECT_EQ(Do("Im").back(), "Import complete of 0 pairs from " + Path("Paired.txt"));
    EXPECT_EQ(host.CurrentPointer(), platform::Pointer::Default);
}

TEST_F(PairsTest, AMissingOrUnreadableFileIsNoImportAndKeepsTheEarlierPairs) {
    Write("Paired.txt", "a**b\r\n");
    Do("Import");
    host.Folder.Remove("Data/Paired.txt");
    EXPECT_THAT(Do("Import"), ElementsAre(StartsWith("Importing")));
    EXPECT_THAT(host.TakeBoxes(), ElementsAre("The file Paired.txt is not found in the Data folder: " +
                                              Path("Paired.txt") + "\r\n Import aborted."));

    // A folder under the file's name exists but cannot be read as a file, so this takes the other
    // failing path, which is told as a text.
    host.Folder.MakeFolder("Data/Paired.txt");
    EXPECT_THAT(Do("Import"), ElementsAre(StartsWith("Importing"), "Unable to read " + Path("Paired.txt")));
    EXPECT_THAT(engine.Data().PairsArray(), ElementsAre("a**b"));
}

} // namespace
} // namespace topic::test
