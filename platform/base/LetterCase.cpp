#include "platform/base/LetterCase.h"

#include <algorithm>
#include <array>
#include <span>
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

// Unicode's simple case folding, which the library does not offer on its own. It is the small letter of
// the capital, so that the small letters that share one capital (such as the two small sigmas) fold alike,
// but for two groups. The dotted capital I and the dotless small i fold to themselves: Turkish pairs them
// with i and I the other way round, so they match neither. Cherokee folds to its capitals, which were its
// only letters until its small ones came.
char32_t SimpleFold(char32_t code) {
    constexpr char32_t DottedCapitalI = 0x130;
    constexpr char32_t DotlessSmallI = 0x131;
    constexpr char32_t FirstCherokeeCapital = 0x13A0;
    constexpr char32_t LastCherokeeCapital = 0x13F5;
    if (code == DottedCapitalI || code == DotlessSmallI)
        return code;
    const auto capital = static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(code)));
    if (capital >= FirstCherokeeCapital && capital <= LastCherokeeCapital)
        return capital;
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(capital)));
}

// Unicode's simple mappings keep every character one character. The library gives the sharp s a capital,
// which Unicode's own mapping does not.
char32_t MapByLibrary(char32_t code, Mapping mapping) {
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
    return SimpleFold(code);
}

// The characters of two bytes in UTF-8, which hold the letters of most alphabets, are mapped once ahead,
// since the library looks each one up in two steps. Their mappings stay within 16 bits.
constexpr char32_t Tabled = 0x800;

char32_t MapUnicode(char32_t code, Mapping mapping) {
    using Table = std::array<std::array<char16_t, Tabled>, 3>;
    static const Table tables = [] {
        Table table{};
        for (const Mapping each : {Mapping::Lower, Mapping::Upper, Mapping::Fold}) {
            for (char32_t c = 0; c < Tabled; ++c)
                table.at(static_cast<size_t>(each)).at(c) = static_cast<char16_t>(MapByLibrary(c, each));
        }
        return table;
    }();
    return code < Tabled ? tables[static_cast<size_t>(mapping)][code] : MapByLibrary(code, mapping);
}

// `choose` tells how to map a character from the one before it, a blank at the start. In Windows-1252 each
// byte is a character.
template <typename Choose>
std::string MapWindows1252(std::string_view text, Choose choose) {
    std::string mapped(text);
    char32_t previous = ' ';
    for (char& c : mapped) {
        const auto byte = static_cast<unsigned char>(c);
        c = static_cast<char>((choose(previous) == Mapping::Upper ? Upper1252 : Lower1252)[byte]);
        previous = byte;
    }
    return mapped;
}

// What a mapping may make of a letter: any other letter, or only one that is the same without regard to
// case, which the dotless small i raised to I is not. Windows-1252's pairs always are.
enum class Letters { MayChange, StayThemselves };

char32_t MapLetter(char32_t code, Mapping mapping, Letters letters) {
    const char32_t mapped = MapUnicode(code, mapping);
    if (letters == Letters::StayThemselves &&
        MapUnicode(mapped, Mapping::Fold) != MapUnicode(code, Mapping::Fold))
        return code;
    return mapped;
}

// The same by the text's own rule. A text counts as UTF-8 until a byte shows otherwise, and is then mapped
// again as Windows-1252. ASCII goes in runs, which are copied whole and mapped where they stand.
template <typename Choose>
std::string MapCase(std::string_view text, Choose choose, Letters letters = Letters::MayChange) {
    std::string mapped;
    mapped.reserve(text.size());
    char32_t previous = ' ';
    for (size_t at = 0; at < text.size();) {
        if (IsAscii(text[at])) {
            size_t end = at + 1;
            while (end < text.size() && IsAscii(text[end]))
                ++end;
            const size_t from = mapped.size();
            mapped += text.substr(at, end - at);
            for (char& c : std::span(mapped).subspan(from)) {
                const char original = c;
                c = MapAscii(c, choose(previous));
                previous = static_cast<unsigned char>(original);
            }
            at = end;
            continue;
        }
        const size_t size = Utf8SequenceLength(text.substr(at));
        if (size == 0)
            return MapWindows1252(text, choose);
        const char32_t code = CodePoint(text.substr(at, size));
        AppendUtf8(mapped, MapLetter(code, choose(previous), letters));
        previous = code;
        at += size;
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
    std::string proper = MapCase(
        text,
        [](char32_t previous) {
            const bool atStart =
                previous == ' ' || previous == '\0' || (previous >= '\t' && previous <= '\r');
            return atStart ? Mapping::Upper : Mapping::Lower;
        },
        Letters::StayThemselves);
    // A text of Windows-1252 may come out as valid UTF-8, and so as other characters.
    return EqualsNoCase(proper, text) ? proper : std::string(text);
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
