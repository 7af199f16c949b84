#pragma once

#include <cassert>
#include <compare>
#include <cstdint>

#include "platform/base/NameIndex.h"

namespace warehouse {

// One line of the mart as two 32-bit halves of one number, so that lines sort as numbers do: by the upper
// half, then by the lower. What the halves hold changes as the mart is built (MartLines):
// - while B is ranked: upper, a note of where the line's A value lies; lower, where its B value lies, then
//   the rank of B plus 1;
// - while A is ranked: upper, the rank of B plus 1; lower, where its A value lies, then the rank of A;
// - once built: upper, the rank of B plus 1, or 0 for the empty line; lower, the rank of A (0 when empty).
// The ranking (ColumnRanking) writes only the lower half; MartLines moves the rank of B to the upper.
class MartLine {
public:
    constexpr MartLine() = default;
    constexpr MartLine(std::uint32_t upper, std::uint32_t lower)
        : mBits(std::uint64_t{upper} << 32 | lower) {}

    constexpr std::uint32_t Upper() const { return static_cast<std::uint32_t>(mBits >> 32); }
    constexpr std::uint32_t Lower() const { return static_cast<std::uint32_t>(mBits); }
    constexpr void SetLower(std::uint32_t lower) { *this = {Upper(), lower}; }

    // The line of a built mart: its values, or none.
    static constexpr MartLine Empty() { return {}; }
    constexpr bool IsEmpty() const { return mBits == 0; }
    constexpr platform::NameIndex::Id B() const {
        assert(!IsEmpty());
        return Upper() - 1;
    }
    constexpr platform::NameIndex::Id A() const { return Lower(); }

    friend constexpr std::strong_ordering operator<=>(MartLine a, MartLine b) { return a.mBits <=> b.mBits; }
    friend constexpr bool operator==(MartLine a, MartLine b) { return a.mBits == b.mBits; }

private:
    std::uint64_t mBits = 0;
};
static_assert(sizeof(MartLine) == sizeof(std::uint64_t));

} // namespace warehouse
