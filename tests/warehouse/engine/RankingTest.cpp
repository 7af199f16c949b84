#include <algorithm>
#include <map>
#include <sys/mman.h>

#include <gmock/gmock.h>

#include "platform/base/Random.h"
#include "platform/base/Text.h"
#include "tests/support/RecordingHost.h"
#include "warehouse/engine/ColumnRanking.h"
#include "warehouse/engine/TextOrder.h"

namespace warehouse {
namespace {

using namespace platform;
using namespace testing;

// Only the pages that are written take memory.
class SparseTable {
public:
    explicit SparseTable(size_t size)
        : mSize(size),
          mBytes(static_cast<char*>(mmap(nullptr, size, PROT_READ | PROT_WRITE,
                                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0))) {}
    ~SparseTable() {
        if (mBytes != MAP_FAILED)
            munmap(mBytes, mSize);
    }
    SparseTable(const SparseTable&) = delete;
    SparseTable& operator=(const SparseTable&) = delete;

    bool Mapped() const { return mBytes != MAP_FAILED; }
    std::string_view Text() const { return {mBytes, mSize}; }
    std::string_view Put(size_t at, std::string_view value) {
        std::ranges::copy(value, mBytes + at);
        return {mBytes + at, value.size()};
    }

private:
    size_t mSize;
    char* mBytes;
};

TEST(RankingTest, ValuesBeyondTheFirstFourGigabytesOfATableAreReadWhereTheyStand) {
    constexpr size_t Gigabyte = size_t{1} << 30;
    SparseTable table(5 * Gigabyte);
    if (!table.Mapped())
        GTEST_SKIP() << "The system does not map 5 GB that are never written.";
    // Long values that share their starts, so that the ranking reads them again beyond their first bytes;
    // half of them lie past 4 GB.
    constexpr size_t Count = 400;
    std::vector<std::string> texts;
    std::vector<std::string_view> values;
    for (size_t line = 0; line < Count; ++line) {
        texts.push_back(Concat("a value of more than eight bytes, number ", line * 7 % 53));
        const size_t at = line < Count / 2 ? line * 4096 : 4 * Gigabyte + (line - Count / 2) * 4096 - 3;
        values.push_back(table.Put(at, texts.back()));
    }

    support::RecordingHost host;
    EngineEvents events;
    const EngineContext context{host, events};
    constexpr std::uint32_t Upper = 0x1234'5678;
    platform::LargeVector<MartLine> lines(Count, {Upper, 0});
    ColumnRanking ranking(context, table.Text(), lines, "", Count);
    for (size_t line = 0; line < Count; ++line)
        ranking.Add(values[line], line);
    const SortedValues sorted = ranking.Rank(0);

    std::vector<std::string> distinct = texts;
    std::ranges::sort(distinct);
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    ASSERT_EQ(sorted.Count(), distinct.size());
    for (ValueId rank = 0; rank < sorted.Count(); ++rank)
        EXPECT_EQ(sorted.Text(rank), distinct[rank]);
    for (size_t line = 0; line < Count; ++line) {
        EXPECT_EQ(lines[line].Upper(), Upper);
        EXPECT_EQ(sorted.Text(lines[line].Lower()), texts[line]) << line;
    }
}

// Short texts stand in slots of one width, with their length in the last byte, where that takes no more
// room than a block of texts and their starts; so the lengths at the ends of a slot are read back too.
TEST(SortedValuesTest, EachTextReadsBackWhateverItsLengthAndTheLengthsOfTheOthers) {
    using namespace std::string_literals;
    constexpr size_t Count = 500;
    // So many distinct texts of one length, or of 3 to 7 bytes and the empty one.
    const auto texts = [](size_t length) {
        std::vector<std::string> made;
        for (size_t at = 0; at < Count; ++at) {
            if (length == 0) {
                made.push_back(std::string(2 + at % 5, 'a') + static_cast<char>(40 + at / 5));
            } else {
                made.push_back(std::string(length - 2, '\xFF') + static_cast<char>(at / 256) +
                               static_cast<char>(at % 256));
            }
        }
        if (length == 0)
            made.emplace_back();
        std::ranges::sort(made);
        return made;
    };
    std::vector<std::string> oneLong = texts(0);
    oneLong.back() = std::string(100, 'z');
    const struct {
        const char* What;
        std::vector<std::string> Texts;
    } cases[] = {
        {"none", {}},
        {"only the empty text", {""}},
        {"a few of a few bytes", {"", "\0"s, "a", "ab\0"s}},
        {"the empty text and many of 3 to 7 bytes", texts(0)},
        {"many short ones and one long", oneLong},
        {"7 bytes", texts(7)},
        {"8 bytes", texts(8)},
        {"15 bytes", texts(15)},
        {"16 bytes", texts(16)},
        {"63 bytes", texts(63)},
        {"64 bytes", texts(64)},
    };
    support::RecordingHost host;
    EngineEvents events;
    const EngineContext context{host, events};
    for (const auto& each : cases) {
        std::string bytes;
        std::vector<std::uint32_t> starts{0};
        for (const std::string& text : each.Texts) {
            bytes += text;
            starts.push_back(static_cast<std::uint32_t>(bytes.size()));
        }
        const SortedValues values(context, bytes, starts);
        ASSERT_EQ(values.Count(), each.Texts.size()) << each.What;
        for (ValueId value = 0; value < values.Count(); ++value) {
            EXPECT_EQ(values.Text(value), each.Texts[value]) << each.What << " " << value;
            EXPECT_EQ(values.IsEmpty(value), each.Texts[value].empty()) << each.What << " " << value;
        }
    }
}

// A column long enough that its runs are shared among threads: short values, values that share long
// starts, and their repeats, each line ranked as a plain sort of the distinct texts ranks it. Messages run
// all the while, also while the thread that ranks waits for the others.
TEST(RankingTest, ALongColumnIsRankedByManyThreadsAsByOne) {
    constexpr size_t Count = 400'000;
    Random random;
    std::string table;
    std::vector<std::pair<size_t, size_t>> places; // of each line's value in the table
    for (size_t line = 0; line < Count; ++line) {
        const auto number = static_cast<size_t>(random.Next() * 100'000);
        const std::string value = number % 3 == 0   ? Concat(number, " and more")
                                  : number % 3 == 1 ? Concat("a start that values share, then ", number)
                                                    : Concat(std::string(number % 20, 'v'), number % 7);
        places.emplace_back(table.size(), value.size());
        table += value;
        table += ' ';
    }
    support::RecordingHost host;
    EngineEvents events;
    const EngineContext context{host, events};
    platform::LargeVector<MartLine> lines(Count);
    ColumnRanking ranking(context, table, lines, Tab, Count);
    for (size_t line = 0; line < Count; ++line)
        ranking.Add(std::string_view(table).substr(places[line].first, places[line].second), line);
    const long pumpsBefore = host.Pumps;
    const SortedValues sorted = ranking.Rank(0);
    EXPECT_GT(host.Pumps, pumpsBefore);

    std::vector<std::string> distinct;
    distinct.reserve(places.size());
    for (const auto& [place, size] : places)
        distinct.push_back(table.substr(place, size) + '\t');
    std::ranges::sort(distinct);
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    ASSERT_EQ(sorted.Count(), distinct.size());
    for (size_t line = 0; line < Count; ++line)
        ASSERT_EQ(Concat(table.substr(places[line].first, places[line].second), Tab),
                  distinct[lines[line].Lower()])
            << line;
    for (ValueId rank = 0; rank < sorted.Count(); ++rank)
        ASSERT_EQ(Concat(sorted.Text(rank), Tab), distinct[rank]) << rank;
}

// The order of a few values is found by comparing their first eight bytes with the ending, and the rest
// only where those are the same; so the texts share long starts, and are made of the ending's bytes.
TEST(OrderOfTest, ValuesComeInTheOrderOfTheirTextsWithTheEnding) {
    support::RecordingHost host;
    EngineEvents events;
    const EngineContext context{host, events};
    platform::Random random;
    for (const std::string_view ending : {"", "\t", "**"}) {
        std::map<std::string, ValueId> joined; // each text with the ending, and its number
        std::vector<std::string> texts;
        while (texts.size() < 3000) {
            std::string text(static_cast<size_t>(random.Next() * 14), '*');
            for (char& c : text)
                c = "*\tab"[static_cast<size_t>(random.Next() * (random.Next() < 0.5 ? 1 : 4))];
            if (joined.try_emplace(Concat(text, ending), static_cast<ValueId>(texts.size())).second)
                texts.push_back(text);
        }
        const LargeVector<ValueId> order = OrderOf(
            context, texts.size(), ending, [&](ValueId value) { return std::string_view(texts[value]); });
        std::vector<ValueId> expected(joined.size());
        std::ranges::transform(joined, expected.begin(), [](const auto& each) { return each.second; });
        EXPECT_THAT(order, ElementsAreArray(expected)) << "ending " << ending;
    }
}

} // namespace
} // namespace warehouse
