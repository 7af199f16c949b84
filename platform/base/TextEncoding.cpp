/*
 * Tells UTF-8 from Windows-1252 and converts between them by way of code points.
 * Utf8SequenceLength is the one judge of what is well formed: IsUtf8 and Utf8ToWindows1252 step
 * through a text by its result, and CodePoint relies on a sequence it has accepted. EncodeTyped
 * and AddTyped convert first and then test the bytes again, since the bytes themselves decide how
 * a text is read.
 */
#include "platform/base/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> From80 = {
    u'\u20AC', u'\x81',   u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\x8D',   u'\u017D', u'\x8F',
    u'\x90',   u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\x9D',   u'\u017E', u'\u0178'};

constexpr unsigned char Byte(char c) {
    return static_cast<unsigned char>(c);
}

} // namespace

// The text must not be empty, as its first byte is read unchecked.
size_t Utf8SequenceLength(std::string_view text) {
    const unsigned char lead = Byte(text.front());
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    // The bounds of the second byte, narrowed for four leads: below 0xA0 after 0xE0 or 0x90 after
    // 0xF0 the form is overlong, above 0x9F after 0xED it is a surrogate, above 0x8F after 0xF4 it
    // passes U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    // The size is tested first, so that the second byte exists when it is read.
    if (text.size() < length || Byte(text[1]) < low || Byte(text[1]) > high)
        return 0;
    const auto continues = [](char c) { return (Byte(c) & 0xC0) == 0x80; };
    // The second byte is already checked; for a length of 2 the range is empty and passes.
    return std::all_of(text.begin() + 2, text.begin() + static_cast<std::ptrdiff_t>(length), continues)
               ? length
               : 0;
}

char32_t CodePoint(std::string_view sequence) {
    // Indexed by the sequence's length. E2 82 AC has length 3: 0xE2 & 0x0F is 2, then 0x82 with
    // the next six bits, then 0x20AC.
    constexpr std::array<unsigned char, 5> LeadBits = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t point = Byte(sequence.front()) & LeadBits.at(sequence.size());
    for (const char c : sequence.substr(1))
        point = (point << 6) | (Byte(c) & 0x3F);
    return point;
}

void AppendUtf8(std::string& text, char32_t point) {
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        text += static_cast<char>(0xE0 | (point >> 12));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (point >> 18));
        text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

namespace {

std::optional<char> ToWindows1252(char32_t point) {
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF))
        return static_cast<char>(point);
    // Points 0x80 to 0x9F come here too: 0x81 is in the table at its own place, while 0x80 is not
    // and gives none.
    const auto* found = std::find(From80.begin(), From80.end(), point);
    if (found == From80.end())
        return std::nullopt;
    // U+201C stands at index 19 and so becomes 0x93.
    return static_cast<char>(0x80 + (found - From80.begin()));
}

} // namespace

bool IsUtf8(std::string_view bytes) {
    constexpr std::uint64_t HighBits = 0x8080808080808080;
    while (!bytes.empty()) {
        std::uint64_t eight = 0;
        if (bytes.size() >= sizeof eight) {
            std::memcpy(&eight, bytes.data(), sizeof eight);
            // Eight bytes without a high bit are all ASCII, whatever the byte order. Otherwise one
            // sequence is checked below and the next eight are tried again.
            if ((eight & HighBits) == 0) {
                bytes.remove_prefix(sizeof eight);
                continue;
            }
        }
        const size_t length = Utf8SequenceLength(bytes);
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

char16_t FromWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? From80.at(byte - 0x80) : byte;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes)
        AppendUtf8(text, FromWindows1252(Byte(c)));
    return text;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view text) {
    std::string bytes;
    // A character takes at least one byte in UTF-8 and exactly one here, so this is room enough.
    bytes.reserve(text.size());
    while (!text.empty()) {
        const size_t length = Utf8SequenceLength(text);
        // The length is tested before CodePoint is called, which cannot take an empty sequence.
        const std::optional<char> byte =
            length == 0 ? std::nullopt : ToWindows1252(CodePoint(text.substr(0, length)));
        if (!byte)
            return std::nullopt;
        bytes += *byte;
        text.remove_prefix(length);
    }
    return bytes;
}

// Bytes of Windows-1252 that happen to be valid UTF-8 would show otherwise.
std::string EncodeTyped(std::string_view typed, Encoding encoding) {
    if (encoding == Encoding::Windows1252) {
        // A typed "é" becomes E9, which is no UTF-8, and is kept so. "Ã©" would become C3 A9 and
        // read back as "é", so it stays UTF-8.
        if (std::optional<std::string> bytes = Utf8ToWindows1252(typed); bytes && !IsUtf8(*bytes))
            return std::move(*bytes);
    }
    return std::string(typed);
}

TypedAddition AddTyped(std::string_view old, std::string_view typed) {
    if (IsUtf8(old))
        return {std::string(typed)};
    // An old text that ends inside a sequence could become valid UTF-8, and show otherwise.
    if (std::optional<std::string> bytes = Utf8ToWindows1252(typed);
        bytes && !IsUtf8(std::string(old) + *bytes))
        return {std::move(*bytes)};
    // With C3 as the old text, a typed "©" would add A9 and make "é" of both. The result is C3 83
    // C2 A9 instead, to replace the old byte.
    return {Windows1252ToUtf8(old) + std::string(typed), true};
}

} // namespace platform
