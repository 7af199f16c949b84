#include <algorithm>
#include <sys/mman.h>

#include <gmock/gmock.h>

#include "platform/base/Text.h"
#include "tests/support/RecordingHost.h"
#include "warehouse/engine/ColumnRanking.h"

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
    constexpr std::uint64_t Upper = 0x1234'5678'0000'0000;
    platform::LargeVector<std::uint64_t> lines(Count, Upper);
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
        EXPECT_EQ(lines[line] & ~std::uint64_t{0xFFFF'FFFF}, Upper);
        EXPECT_EQ(sorted.Text(static_cast<ValueId>(lines[line])), texts[line]) << line;
    }
}

} // namespace
} // namespace warehouse
