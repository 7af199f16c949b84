#include <algorithm>
#include <numeric>

#include "platform/base/Random.h"
#include "tests/support/FileFaults.h"
#include "tests/warehouse/engine/Rig.h"

namespace warehouse {
namespace {

using namespace platform;
using namespace support;
using namespace testing;

struct MartTest : Test, Rig {};

TEST_F(MartTest, TheMartIsTheSortedColumnsUnderTheirNames) {
    // Values of A too long for the room that holds their places while B is ranked, beside one that fits.
    const std::string longest(254, 'w');
    const std::string tooLong(255, 'x');
    const std::string longer(300, 'y');
    const struct {
        Texts Table;
        const char* Columns;
        Texts Mart;
        int Records;
    } cases[] = {
        {{"n\tz\tm", "1\tb\tx", "", "2\t\xE9\ty", "short\trow", "3\tB\tx", "one", "1\tb\tx", "4\tb c\ta"},
         "A 2|B 1",
         {"z\tm", "", "B\tx", "b\tx", "b\tx", "b c\ta", "\xE9\ty"},
         7},
        {{"h", "z\t1", "b\t2", "a\t3"}, "A 0|B 0", {"z\tz", "a\ta", "b\tb"}, 3},
        {{"p\tq", "one"}, "A 0|B 1", {"q\tp"}, 1},
        {{"h", "a", "b"}, "A 0|B 0", {"", "", ""}, 0},
        {{"n\tz\tm", "1\tc\t" + tooLong, "short\trow", "2\td\ty", "3\ta\t" + longer, "4\tb\t" + longest},
         "A 2|B 1",
         {"z\tm", "", "a\t" + longer, "b\t" + longest, "c\t" + tooLong, "d\ty"},
         6},
    };
    for (const auto& each : cases) {
        Write("Datawh.txt", Lines(each.Table));
        Enter(Concat("Load|", each.Columns));
        EXPECT_THAT(
            Enter("Pull Mart"),
            ElementsAre(Concat("Mart Pulled ", each.Records, " records, and saved to file as Mart.txt"),
                        Concat("Mart data Pulled, containing ", each.Mart.size(), " records.")));
        EXPECT_EQ(Read("Mart.txt"), Lines(each.Mart));
    }
}

TEST_F(MartTest, LinesSortByTheirWholeTextHoweverLongTheStartTheirValuesShare) {
    using namespace std::string_literals;
    // Values that begin one another, end in bytes below TAB or in NULs, or share long starts. Each of those
    // that come often fills a long run of equal starts.
    const Texts often{"",        "a",    "a\x01", "a\x05",   "ab",      "ab\0"s,
                      "ab\0\0"s, "\xFF", "Ab",    "abcdefg", "abcdefgh"};
    // The first two stand side by side, and the second half of the first is the first half of the second.
    Texts values{"aaaaaaaaaaaaaaab", "aaaaaaabxxxxxxxx"};
    for (int page = 0; page < 150; ++page) {
        const std::string site = "http://example.org/page/";
        values.push_back(Concat(site, page));
        values.push_back(Concat(site, page, "/"));
        values.push_back(Concat(site.substr(0, 8 + page % 17), page % 3 == 0 ? "\x08" : ""));
        values.push_back(Concat("aaaaaaaa", page));
    }
    Texts lines;
    for (size_t row = 0; row < 4'000; ++row) {
        const std::string& b =
            row % 2 == 0 ? often[row / 2 % often.size()] : values[row / 2 * 37 % values.size()];
        lines.push_back(
            Concat(b, Tab, row % 3 == 0 ? often[row % often.size()] : values[row * 101 % values.size()]));
    }
    // Among short values of one first byte, too many to be compared, some differ only in their NULs.
    for (int letter = 0; letter < 40; ++letter)
        lines.push_back(Concat("k", Tab, "c", static_cast<char>('a' + letter % 26), letter / 26));
    for (const std::string& a : {"cd\0\0"s, "cd"s, "cd\0"s})
        lines.push_back(Concat("k", Tab, a));
    PullMart(lines);
    std::ranges::sort(lines);
    EXPECT_EQ(Read("Mart.txt"), "Key\tValue\r\n" + Lines(lines));
}

TEST_F(MartTest, ValuesThatShareLongStartsAFewAtATimeAreToldApart) {
    // A few values to each start of eight or sixteen bytes, each of them a few times, so that the runs of
    // one start are short; the values end before, at and after the bytes that tell them apart.
    Random random;
    Texts values;
    for (int start = 0; start < 300; ++start) {
        const std::string shared = Concat(start % 2 == 0 ? "sixteen bytes of" : "eight:", start, "/");
        for (const size_t size : {0, 1, 7, 8, 9, 16})
            values.push_back(Concat(shared, std::string(size, static_cast<char>('a' + start % 3))));
    }
    // Values of two letters, of which those of one length that share their first eight bytes differ after
    // them, in runs that are short before the eighth byte.
    for (int value = 0; value < 600; ++value) {
        std::string text(9 + value % 4, 'a');
        for (char& letter : text)
            letter = random.Next() < 0.5 ? 'a' : 'b';
        values.push_back(text);
    }
    Texts lines;
    for (int row = 0; row < 6'000; ++row) {
        const auto pick = [&] { return values[static_cast<size_t>(random.Next() * double(values.size()))]; };
        lines.push_back(Concat(pick(), Tab, pick()));
    }
    PullMart(lines);
    std::ranges::sort(lines);
    EXPECT_EQ(Read("Mart.txt"), "Key\tValue\r\n" + Lines(lines));
}

TEST_F(MartTest, AnUnsavedPullDoesNotCountAndARefusedOneEmptiesTheMart) {
    const std::string failure = "Unable to load the Mart data using conjecture file ";
    {
        const FileFaults full(FileOperation::Write, "Mart.txt");
        PullMart(GroupsOfTwo(1));
        EXPECT_THAT(Enter("Pm"),
                    ElementsAre("Unable to save the Mart data to file " + Path("Mart.txt"), failure));
        EXPECT_EQ(whse.Mart().Count(), 0);
    }
    Enter("Mart|B -1");
    EXPECT_THAT(Enter("Pull"), ElementsAre(StartsWith("Mart cannot be Pulled until both"), failure));
    EXPECT_EQ(host.Boxes.back().Text, failure);
    EXPECT_TRUE(whse.Mart().Pulled());
    const std::shared_ptr<const MartLines> mart = whse.Mart().Lines();
    EXPECT_EQ(mart->Count(), 3);
    for (int line = 0; line < mart->Count(); ++line)
        EXPECT_EQ(mart->Text(line), "");
}

TEST_F(MartTest, StopDoesNotShortenTheSort) {
    Texts lines = GroupsOfTwo(200);
    host.AtPump(3, [this] { Enter("Stop"); });
    PullMart(lines);
    std::ranges::sort(lines);
    EXPECT_EQ(Read("Mart.txt"), "Key\tValue\r\n" + Lines(lines));
    EXPECT_FALSE(whse.Mart().CancelSort());
}

TEST_F(MartTest, APullOvertakenByAnotherTableEndsWithThatTable) {
    Write("Other", Lines({"k\tv", "z\t1", "y\t2"}));
    for (const char* typed : {"Load Other", "Load Other|Pull"}) {
        host.AtPump(3, [&] { Enter(typed); });
        PullMart(GroupsOfTwo(20));
        EXPECT_EQ(Read("Mart.txt"), Lines({"k\tv", "y\t2", "z\t1"})) << typed;
        EXPECT_EQ(whse.Mart().Count(), 3) << typed;
    }
}

TEST_F(MartTest, TheSortReportsInEveryHundredthCall) {
    std::vector<std::string_view> lines(256, "same");
    int calls = 0;
    engine.Transforms().QuickSortVariants(lines, 0, 255, calls, 800);
    EXPECT_EQ(calls, 255);
    progress.erase(std::unique(progress.begin(), progress.end()), progress.end());
    EXPECT_THAT(progress, ElementsAre("Sort percentage remaining: 87.5", "Sort percentage remaining: 75"));
}

// The partition as it reads one line at a time, without the heap sort that no order here reaches.
void PlainSort(std::vector<std::string_view>& lines, int low, int high, int& calls) {
    ++calls;
    const std::string_view pivot = lines[low + (high - low) / 2];
    int i = low;
    int j = high;
    while (i <= j) {
        while (i < high && lines[i] < pivot)
            ++i;
        while (j > low && pivot < lines[j])
            --j;
        if (i > j)
            break;
        std::swap(lines[i++], lines[j--]);
    }
    if (low < j)
        PlainSort(lines, low, j, calls);
    if (i < high)
        PlainSort(lines, i, high, calls);
}

// The sort looks at many lines at once but swaps just those lines that the plain partition swaps, so that
// it partitions as often and the same lines end in the same places. Equal lines are told apart by where
// their texts lie.
TEST_F(MartTest, TheSortSwapsTheLinesThatThePlainPartitionSwaps) {
    Random random;
    for (const int count : {1, 2, 3, 63, 64, 65, 130, 5'000}) {
        for (const int distinct : {1, 2, 7, 1'000}) {
            Texts texts(count);
            for (std::string& text : texts)
                text = Concat(static_cast<int>(random.Next() * distinct));
            std::vector<std::string_view> lines(texts.begin(), texts.end());
            std::vector<std::string_view> plain = lines;
            int calls = 0;
            engine.Transforms().QuickSortVariants(lines, 0, count - 1, calls, count);
            int plainCalls = 0;
            PlainSort(plain, 0, count - 1, plainCalls);
            EXPECT_EQ(calls, plainCalls) << count << " of " << distinct;
            EXPECT_TRUE(
                std::ranges::equal(lines, plain, {}, &std::string_view::data, &std::string_view::data))
                << count << " of " << distinct;
        }
    }
}

TEST_F(MartTest, AnOrderThatDefeatsThePivotDoesNotDeepenTheSort) {
    // The least line is always in the middle, so each partition splits off that one alone.
    constexpr int Count = 20'000;
    std::vector<int> places(Count);
    std::iota(places.begin(), places.end(), 0);
    Texts texts(Count);
    for (int low = 0; low < Count; ++low) {
        std::swap(places[low], places[(low + Count - 1) / 2]);
        texts[places[low]] = Concat(100'000 + low);
    }
    std::vector<std::string_view> lines(texts.begin(), texts.end());
    int calls = 0;
    engine.Transforms().QuickSortVariants(lines, 0, Count - 1, calls, Count - 1);
    EXPECT_TRUE(std::ranges::is_sorted(lines));
    EXPECT_LT(calls, 100);
}

} // namespace
} // namespace warehouse
