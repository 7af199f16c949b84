#include "platform/base/LetterCase.h"

#include <algorithm>
#include <array>
#include <utf8proc.h>

#include "platform/base/TextEncoding.h"

namespace platform {
namespace {

enum class Mapping { Lower, Upper, Fold };

constexpr bool IsAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

constexpr char MapAscii(char c, Mapping mapping) {
    if (mapping == Mapping::Upper)
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Windows-1252 has its capitals from 0xC0 on 32 below their small letters (but for the signs at 0xD7 and
// 0xF7), and three more pairs and the capital of 0xFF among the bytes 0x80 to 0x9F. Folding is lower case.
constexpr std::array<unsigned char, 256> Windows1252(Mapping mapping) {
    std::array<unsigned char, 256> table{};
    for (size_t code = 0; code < table.size(); ++code)
        table[code] = static_cast<unsigned char>(code);
    const auto pair = [&](unsigned capital, unsigned small) {
        if (mapping == Mapping::Upper)
            table[small] = static_cast<unsigned char>(capital);
        else
            table[capital] = static_cast<unsigned char>(small);
    };
    for (unsigned capital = 'A'; capital <= 'Z'; ++capital)
        pair(capital, capital + 32);
    for (unsigned capital = 0xC0; capital <= 0xDE; ++capital) {
        if (capital != 0xD7)
            pair(capital, capital + 32);
    }
    pair(0x8A, 0x9A);
    pair(0x8C, 0x9C);
    pair(0x8E, 0x9E);
    pair(0x9F, 0xFF);
    return table;
}
constexpr std::array<unsigned char, 256> Lower1252 = Windows1252(Mapping::Lower);
constexpr std::array<unsigned char, 256> Upper1252 = Windows1252(Mapping::Upper);

// Unicode's simple mappings keep every character one character. The library gives the sharp s a capital,
// which Unicode's own mapping does not. Folding goes through the capital, so that the small letters that
// share one capital (such as the two small sigmas) fold alike.
char32_t MapUnicode(char32_t code, Mapping mapping) {
    constexpr char32_t SharpS = 0xDF;
    const auto c = static_cast<utf8proc_int32_t>(code);
    switch (mapping) {
    case Mapping::Lower:
        return static_cast<char32_t>(utf8proc_tolower(c));
    case Mapping::Upper:
        return code == SharpS ? code : static_cast<char32_t>(utf8proc_toupper(c));
    case Mapping::Fold:
        break;
    }
    return static_cast<char32_t>(utf8proc_tolower(utf8proc_toupper(c)));
}

// `choose` is called with each character in turn (a byte's value in Windows-1252) and tells how to map it.
template <typename Choose>
std::string MapCase(std::string_view text, Choose choose) {
    std::string mapped;
    mapped.reserve(text.size());
    if (!IsUtf8(text)) {
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            mapped += static_cast<char>((choose(byte) == Mapping::Upper ? Upper1252 : Lower1252)[byte]);
        }
        return mapped;
    }
    for (size_t at = 0; at < text.size();) {
        if (IsAscii(text[at])) {
            mapped += MapAscii(text[at], choose(static_cast<char32_t>(text[at])));
            ++at;
        } else {
            const size_t size = Utf8SequenceLength(text.substr(at));
            const char32_t code = CodePoint(text.substr(at, size));
            AppendUtf8(mapped, MapUnicode(code, choose(code)));
            at += size;
        }
    }
    return mapped;
}

// Passes over the start that the two texts share without regard to case while it is ASCII, which folds
// alike under either rule, and lets `differ` judge the rests, which keep the rule of their whole texts.
template <typename Differ>
bool CompareNoCase(std::string_view a, std::string_view b, Differ differ) {
    const size_t common = std::min(a.size(), b.size());
    size_t at = 0;
    while (at < common && IsAscii(a[at]) && IsAscii(b[at]) &&
           MapAscii(a[at], Mapping::Fold) == MapAscii(b[at], Mapping::Fold))
        ++at;
    return differ(a.substr(at), b.substr(at));
}

} // namespace

std::string ToLower(std::string_view text) {
    return MapCase(text, [](char32_t) { return Mapping::Lower; });
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, [](char32_t) { return Mapping::Upper; });
}

std::string ProperCase(std::string_view text) {
    bool atStart = true;
    return MapCase(text, [&atStart](char32_t code) {
        const Mapping mapping = atStart ? Mapping::Upper : Mapping::Lower;
        atStart = code == ' ' || code == '\0' || (code >= '\t' && code <= '\r');
        return mapping;
    });
}

std::string FoldCase(std::string_view text) {
    return MapCase(text, [](char32_t) { return Mapping::Fold; });
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return CompareNoCase(a, b, [](std::string_view restA, std::string_view restB) {
        if (restA.empty() || restB.empty())
            return restA.empty() && restB.empty();
        return !(IsAscii(restA.front()) && IsAscii(restB.front())) && FoldCase(restA) == FoldCase(restB);
    });
}

bool LessNoCase(std::string_view a, std::string_view b) {
    return CompareNoCase(a, b, [](std::string_view restA, std::string_view restB) {
        if (restA.empty() || restB.empty())
            return !restB.empty();
        if (IsAscii(restA.front()) && IsAscii(restB.front()))
            return MapAscii(restA.front(), Mapping::Fold) < MapAscii(restB.front(), Mapping::Fold);
        return FoldCase(restA) < FoldCase(restB);
    });
}

} // namespace platform
