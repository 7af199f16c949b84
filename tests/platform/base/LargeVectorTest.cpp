#include <cstdint>
#include <cstring>
#include <numeric>

#include <gmock/gmock.h>

#include "platform/base/LargeVector.h"
#include "platform/base/Random.h"

namespace platform {
namespace {

// What a block held is read back whole, wherever it came from: the heap below a large page, its own
// mapping from one on, which begins where a large page does and ends within its last.
TEST(LargeVectorTest, EachBlockHoldsAPatternAcrossItsWholeSize) {
    Random random;
    for (const std::size_t bytes : {std::size_t{1}, std::size_t{4096}, LargePage - 1, LargePage,
                                    LargePage + 1, 3 * LargePage - 7, 3 * LargePage + 4096}) {
        auto* block = static_cast<unsigned char*>(AllocateLarge(bytes));
        ASSERT_NE(block, nullptr) << bytes;
        const auto address = reinterpret_cast<std::uintptr_t>(block);
        EXPECT_EQ(address % alignof(std::max_align_t), 0U) << bytes;
        if (bytes >= LargePage) {
            EXPECT_EQ(address % LargePage, 0U) << bytes;
        }
        const auto seed = static_cast<std::uint8_t>(random.Next() * 256);
        for (std::size_t at = 0; at < bytes; ++at)
            block[at] = static_cast<unsigned char>(seed + at * 7 + at / 4096);
        std::size_t wrong = 0;
        for (std::size_t at = 0; at < bytes; ++at)
            wrong += block[at] != static_cast<unsigned char>(seed + at * 7 + at / 4096);
        EXPECT_EQ(wrong, 0U) << bytes;
        FreeLarge(block, bytes);
    }
}

// A vector that grows past a large page moves from the heap to a mapping of its own, and on to larger
// ones, keeping its entries; so does one that is cut back below.
TEST(LargeVectorTest, AVectorKeepsItsEntriesAsItGrowsAndShrinksAcrossLargePages) {
    LargeVector<std::uint32_t> numbers;
    const std::size_t most = 3 * LargePage / sizeof(std::uint32_t) + 5;
    for (std::size_t at = 0; at < most; ++at)
        numbers.push_back(static_cast<std::uint32_t>(at * 2654435761U));
    for (std::size_t at = 0; at < most; at += 997)
        ASSERT_EQ(numbers[at], static_cast<std::uint32_t>(at * 2654435761U)) << at;
    numbers.resize(1000);
    numbers.shrink_to_fit();
    for (std::size_t at = 0; at < numbers.size(); ++at)
        ASSERT_EQ(numbers[at], static_cast<std::uint32_t>(at * 2654435761U)) << at;
}

// The advice and the populating cover only the large pages that lie whole in a block, so a block of any
// size and place keeps what it holds, also where its pages were given memory before.
TEST(LargeVectorTest, AdviceAndPopulatingLeaveABlockAsItWas) {
    std::vector<char> bytes(3 * LargePage);
    std::iota(bytes.begin(), bytes.end(), '\0');
    const std::vector<char> before = bytes;
    for (const std::size_t start : {std::size_t{0}, std::size_t{1}, LargePage - 1, LargePage + 3}) {
        for (const std::size_t size : {std::size_t{0}, std::size_t{10}, LargePage, bytes.size() - start}) {
            AdviseLargePages(bytes.data() + start, std::min(size, bytes.size() - start));
            PopulateLargePages(bytes.data() + start, std::min(size, bytes.size() - start));
        }
    }
    EXPECT_TRUE(bytes == before);
}

} // namespace
} // namespace platform
