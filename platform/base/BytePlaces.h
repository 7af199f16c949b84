#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

// Finds the places of two bytes in a text, one after the other: the delimiters of a table's fields and
// rows, which are a few bytes apart. It notes where either stands in 64 bytes at a time, so that finding
// a place need not wait for the search from the place before.
class BytePlaces {
public:
    BytePlaces(std::string_view text, char a, char b)
        : mText(text), mA(a), mB(b), mFound(text.empty() ? 0 : Block(0)) {}

    // The place of the next of the two bytes, or the text's size when there is none.
    size_t Next() {
        while (mFound == 0) {
            mBlock += BlockSize;
            if (mBlock >= mText.size())
                return mText.size();
            mFound = Block(mBlock);
        }
        const size_t place = mBlock + static_cast<size_t>(std::countr_zero(mFound));
        mFound &= mFound - 1;
        return place;
    }

private:
    static constexpr size_t BlockSize = 64;

    // A bit for each byte from `start` on that is either byte, the first byte's the lowest.
    std::uint64_t Block(size_t start) const {
        const size_t size = mText.size() - start;
        if (size >= BlockSize)
            return Bits(mText.data() + start);
        std::array<char, BlockSize> last{};
        std::copy_n(mText.data() + start, size, last.begin());
        return Bits(last.data()) & ((std::uint64_t{1} << size) - 1);
    }

    std::uint64_t Bits(const char* block) const {
        std::uint64_t found = 0;
#if defined(__SSE2__)
        constexpr size_t Part = sizeof(__m128i);
        const __m128i as = _mm_set1_epi8(mA);
        const __m128i bs = _mm_set1_epi8(mB);
        for (size_t part = 0; part < BlockSize / Part; ++part) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + part * Part));
            const int either =
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, as), _mm_cmpeq_epi8(bytes, bs)));
            found |= std::uint64_t{static_cast<std::uint16_t>(either)} << part * Part;
        }
#else
        for (size_t at = 0; at < BlockSize; ++at)
            found |= std::uint64_t{block[at] == mA || block[at] == mB} << at;
#endif
        return found;
    }

    std::string_view mText;
    char mA;
    char mB;
    size_t mBlock = 0;
    std::uint64_t mFound;
};

} // namespace platform
