#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace platform {

// Texts read as numbers that compare as the texts do: the first byte is the highest. Eight bytes at a time
// are compared with one instruction this way, where a comparison of texts would take one for each byte.

// A number as it lies in memory with its highest byte first, and back: on a machine that puts the lowest
// first, its bytes in the opposite order.
inline std::uint64_t HighestByteFirst(std::uint64_t number) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t Bytes = 0x00FF'00FF'00FF'00FF;
        constexpr std::uint64_t Pairs = 0x0000'FFFF'0000'FFFF;
        number = (number & Bytes) << 8 | (number >> 8 & Bytes);
        number = (number & Pairs) << 16 | (number >> 16 & Pairs);
        number = number << 32 | number >> 32;
    }
    return number;
}

// The 8 bytes at `bytes` as one number whose highest byte comes first. All 8 must be there to be read.
inline std::uint64_t EightBytes(const char* bytes) {
    std::uint64_t number = 0;
    std::memcpy(&number, bytes, sizeof number);
    return HighestByteFirst(number);
}

// The other way: the bytes of such a number, put at `bytes`.
inline void PutEightBytes(std::uint64_t number, char* bytes) {
    number = HighestByteFirst(number);
    std::memcpy(bytes, &number, sizeof number);
}

// The first 8 bytes of `text` and then `rest`, as one number whose highest byte comes first; zeros where
// both have ended. Numbers compare as the texts' starts do, but for that: "a" and "a\0" give one number, so
// callers that must tell such texts apart break the tie on their lengths.
inline std::uint64_t FirstBytes(std::string_view text, std::string_view rest = {}) {
    if (text.size() >= sizeof(std::uint64_t))
        return EightBytes(text.data());
    std::uint64_t start = 0;
    size_t taken = 0;
    for (const std::string_view piece : {text, rest}) {
        for (size_t at = 0; at < piece.size() && taken < sizeof start; ++at, ++taken)
            start = start << 8 | static_cast<unsigned char>(piece[at]);
    }
    return taken == 0 ? 0 : start << 8 * (sizeof start - taken);
}

} // namespace platform
