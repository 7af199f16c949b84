#include <fstream>
#include <numeric>
#include <sstream>

#include <gmock/gmock.h>

#include "platform/base/LetterCase.h"
#include "platform/base/NameIndex.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/base/TextEncoding.h"

namespace platform {
namespace {

using namespace std::string_view_literals;

constexpr char32_t CodePoints = 0x110000;

bool IsSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

std::string Utf8(char32_t code) {
    std::string text;
    AppendUtf8(text, code);
    return text;
}

// What Unicode's own tables give each code point, read from the files of its character database: every
// code point maps to itself unless a line of the file says otherwise.
struct CaseTables {
    std::vector<char32_t> Fold, Upper, Lower;
};

// Calls `line` with the fields of each line of a file of the character database, comments left out.
template <typename Line>
void ReadDatabaseFile(const std::string& name, Line line) {
    const std::string path = std::string(UNICODE_DATA_FOLDER) + "/" + name;
    std::ifstream file(path);
    ASSERT_TRUE(file) << path << " cannot be read. Unicode's character database comes with Debian's "
                      << "unicode-data, which scripts/common.sh installs; configure the build again then.";
    for (std::string text; std::getline(file, text);) {
        text = text.substr(0, text.find('#'));
        if (Trim(text).empty())
            continue;
        std::vector<std::string> fields;
        std::istringstream parts(text);
        for (std::string field; std::getline(parts, field, ';');)
            fields.emplace_back(Trim(field));
        line(fields);
    }
}

const CaseTables& Unicode() {
    static const CaseTables tables = [] {
        CaseTables read;
        for (std::vector<char32_t>* table : {&read.Fold, &read.Upper, &read.Lower}) {
            table->resize(CodePoints);
            std::iota(table->begin(), table->end(), char32_t{0});
        }
        const auto code = [](const std::string& hex) {
            return static_cast<char32_t>(std::stoul(hex, nullptr, 16));
        };
        // Simple case folding is the common (C) and the simple (S) lines; full (F) and Turkic (T) are others.
        ReadDatabaseFile("CaseFolding.txt", [&](const std::vector<std::string>& fields) {
            if (fields.size() >= 3 && (fields[1] == "C" || fields[1] == "S"))
                read.Fold[code(fields[0])] = code(fields[2]);
        });
        constexpr size_t UpperField = 12;
        constexpr size_t LowerField = 13;
        ReadDatabaseFile("UnicodeData.txt", [&](const std::vector<std::string>& fields) {
            if (fields.size() > LowerField && !fields[UpperField].empty())
                read.Upper[code(fields[0])] = code(fields[UpperField]);
            if (fields.size() > LowerField && !fields[LowerField].empty())
                read.Lower[code(fields[0])] = code(fields[LowerField]);
        });
        return read;
    }();
    return tables;
}

// Gathers the texts that a mapping maps otherwise than Unicode's tables, so that a fault shows a few of them
// rather than a million lines.
class Differences {
public:
    explicit Differences(std::string_view mapping) : mMapping(mapping) {}

    void Check(const std::string& text, const std::string& mapped, const std::string& expected) {
        if (mapped != expected && ++mCount <= Shown)
            mShown << "\n  " << Bytes(text) << " to " << Bytes(mapped) << ", not " << Bytes(expected);
    }

    ~Differences() { EXPECT_EQ(mCount, 0) << mMapping << " maps (bytes in hex):" << mShown.str(); }

private:
    static constexpr int Shown = 20;

    static std::string Bytes(std::string_view text) {
        std::ostringstream bytes;
        bytes << std::hex << std::uppercase;
        for (const char c : text)
            bytes << (bytes.tellp() == 0 ? "" : " ") << static_cast<unsigned>(static_cast<unsigned char>(c));
        return bytes.str();
    }

    std::string_view mMapping;
    int mCount = 0;
    std::ostringstream mShown;
};

TEST(LetterCase, MapsAndFoldsEveryCharacterAsUnicodesTablesDo) {
    const CaseTables& unicode = Unicode();
    ASSERT_FALSE(HasFatalFailure());
    Differences fold("FoldCase");
    Differences upper("ToUpper");
    Differences lower("ToLower");
    Differences proper("ProperCase");
    // Proper case takes the other case of a letter only where that is the same letter without regard to
    // case, so that a typed name still names what was typed.
    const auto sameLetter = [&](char32_t code, char32_t mapped) {
        return unicode.Fold[mapped] == unicode.Fold[code] ? mapped : code;
    };
    for (char32_t code = 0; code < CodePoints; ++code) {
        if (IsSurrogate(code))
            continue;
        const std::string text = Utf8(code);
        fold.Check(text, FoldCase(text), Utf8(unicode.Fold[code]));
        upper.Check(text, ToUpper(text), Utf8(unicode.Upper[code]));
        lower.Check(text, ToLower(text), Utf8(unicode.Lower[code]));
        proper.Check(text, ProperCase(text), Utf8(sameLetter(code, unicode.Upper[code])));
        proper.Check("A" + text, ProperCase("A" + text), "A" + Utf8(sameLetter(code, unicode.Lower[code])));
    }

    // A byte that is no UTF-8 maps to the byte of what its character maps to, where Windows-1252 has one.
    const auto inWindows1252 = [](char byte, const std::vector<char32_t>& table) {
        const char16_t character = FromWindows1252(static_cast<unsigned char>(byte));
        return Utf8ToWindows1252(Utf8(table[character])).value_or(std::string(1, byte));
    };
    for (int value = 0x80; value <= 0xFF; ++value) {
        const std::string byte(1, static_cast<char>(value));
        fold.Check(byte, FoldCase(byte), inWindows1252(byte[0], unicode.Fold));
        upper.Check(byte, ToUpper(byte), inWindows1252(byte[0], unicode.Upper));
        lower.Check(byte, ToLower(byte), inWindows1252(byte[0], unicode.Lower));
    }
}

// Bytes are spelled out, so that no editor's encoding can change a case.
TEST(LetterCase, MapsUtf8ByUnicodeAndAnythingElseByWindows1252) {
    const struct {
        std::string_view Text, Lower, Upper, Proper;
    } cases[] = {
        {"\xC3\xA9LAN.txt", "\xC3\xA9lan.txt", "\xC3\x89LAN.TXT", "\xC3\x89lan.txt"},
        {"stra\xC3\x9F"
         "e \xCE\xA3\xCE\x9F\xCE\xA6\xCE\x8A\xCE\x91",
         "stra\xC3\x9F"
         "e \xCF\x83\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1",
         "STRA\xC3\x9F"
         "E \xCE\xA3\xCE\x9F\xCE\xA6\xCE\x8A\xCE\x91",
         "Stra\xC3\x9F"
         "e \xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1"},
        // a letter may change its length: the dotless i and the Kelvin sign; proper case keeps the dotless i
        // and the dotted capital I, which would become other letters
        {"\xC4\xB1\xE2\x84\xAA", "\xC4\xB1k", "I\xE2\x84\xAA", "\xC4\xB1k"},
        {"k\xC4\xB0lim", "kilim", "K\xC4\xB0LIM", "K\xC4\xB0lim"},
        // a text of Windows-1252 whose proper case would be valid UTF-8, and so other letters, stays as it is
        {"\xE3\x8A", "\xE3\x9A", "\xC3\x8A", "\xE3\x8A"},
        {"load\tx\ry\0z z"sv, "load\tx\ry\0z z"sv, "LOAD\tX\rY\0Z Z"sv, "Load\tX\rY\0Z Z"sv},
        {"caf\xE9 \xC9t\xE9", "caf\xE9 \xE9t\xE9", "CAF\xC9 \xC9T\xC9", "Caf\xE9 \xC9t\xE9"},
        {"\x8A\x8C\x8E\x9F \x9A\x9C\x9E\xFF", "\x9A\x9C\x9E\xFF \x9A\x9C\x9E\xFF",
         "\x8A\x8C\x8E\x9F \x8A\x8C\x8E\x9F", "\x8A\x9C\x9E\xFF \x8A\x9C\x9E\xFF"},
        {"\xD7\xF7\xDF\xB5\x83\xE9", "\xD7\xF7\xDF\xB5\x83\xE9", "\xD7\xF7\xDF\xB5\x83\xC9",
         "\xD7\xF7\xDF\xB5\x83\xE9"},
        {"\xC3\xA9\xE9", "\xE3\xA9\xE9", "\xC3\xA9\xC9", "\xC3\xA9\xE9"},
    };
    for (const auto& [text, lower, upper, proper] : cases) {
        EXPECT_EQ(ToLower(text), lower) << testing::PrintToString(text);
        EXPECT_EQ(ToUpper(text), upper) << testing::PrintToString(text);
        EXPECT_EQ(ProperCase(text), proper) << testing::PrintToString(text);
    }
}

TEST(LetterCase, ComparesWhatTheTextsFoldTo) {
    const struct {
        std::string_view A, B;
        bool Equal;
    } pairs[] = {
        {"\xC3\x89lan.txt", "\xC3\xA9LAN.TXT", true},
        {"\xC3\x84", "\xC3\xA4", true},
        {"\xC9lan", "\xE9LAN", true},   // Windows-1252
        {"\x8A\x9F", "\x9A\xFF", true}, // Windows-1252
        {"\xC3\x89", "\xE9", false},    // the same letter in the two encodings
        {"\xCE\xA3\xCE\xB1\xCF\x82", "\xCF\x83\xCE\x91\xCE\xA3", true}, // two small sigmas, one capital
        {"\xE2\x84\xAAim", "KIM", true},
        {"\xC3\xA9", "e", false},
        {"ab", "aB", true},
        {"ab", "abc", false},
        {"k", "\xE2\x84\xAA", true},
        {"", "", true},
        {"a\xC3\xA9", "A\xC3\x89z", false},
        // the dotted capital I and the dotless small i match neither I nor i, nor each other
        {"ilik", "ILIK", true},
        {"\xC4\xB1l\xC4\xB1k", "ilik", false},
        {"\xC4\xB1l\xC4\xB1k", "ILIK", false},
        {"\xC4\xB0L\xC4\xB0K", "ilik", false},
        {"\xC4\xB0L\xC4\xB0K", "\xC4\xB1l\xC4\xB1k", false},
        {"\xC4\xB0stanbul", "\xC4\xB0STANBUL", true},
        {"\xE1\x8E\xA0\xE1\x8F\xB8", "\xEA\xAD\xB0\xE1\x8F\xB0", true}, // Cherokee
    };
    for (const auto& [a, b, equal] : pairs) {
        EXPECT_EQ(EqualsNoCase(a, b), equal) << testing::PrintToString(a) << testing::PrintToString(b);
        EXPECT_EQ(EqualsNoCase(b, a), equal) << testing::PrintToString(a) << testing::PrintToString(b);
    }

    // The quick paths for ASCII agree with comparing the folded texts by unsigned bytes.
    std::vector<std::string_view> texts;
    for (const auto& [a, b, equal] : pairs)
        texts.insert(texts.end(), {a, b});
    texts.insert(texts.end(), {"Zebra", "apple", "\xC3\xA9lan", "\xFF", "a\xC3\xA9z", "A\xC3\x89"});
    for (const std::string_view a : texts) {
        for (const std::string_view b : texts) {
            const std::string foldedA = FoldCase(a);
            const std::string foldedB = FoldCase(b);
            EXPECT_EQ(EqualsNoCase(a, b), foldedA == foldedB) << testing::PrintToString(a) << " " << b;
            EXPECT_EQ(LessNoCase(a, b), foldedA < foldedB) << testing::PrintToString(a) << " " << b;
        }
    }
    EXPECT_TRUE(LessNoCase("Zebra", "\xC3\xA9lan"));
    EXPECT_TRUE(LessNoCase("apple", "Banana"));
}

TEST(LetterCase, HoldsForNamesInAnIndexAndPatterns) {
    NameIndex folded(LetterCase::Ignored);
    const std::string_view names[] = {"\xC3\x84pfel", "\xC3\xA4PFEL", "\xC4pfel",
                                      "\xE4PFEL",     "\xE2\x84\xAA", "k"};
    const std::vector<NameIndex::Id> ids = folded.AddAll(names);
    EXPECT_THAT(ids, testing::ElementsAre(0, 0, 1, 1, 2, 2));
    EXPECT_EQ(folded.Name(0), "\xC3\x84pfel");
    EXPECT_EQ(folded.Find("\xC3\xA4pfeL"), 0U);
    EXPECT_EQ(folded.Find("apfel"), std::nullopt);

    EXPECT_TRUE(MatchesPattern("\xC3\x89LAN.TXT", "\xC3\xA9*.t?t"));
    EXPECT_TRUE(MatchesPattern("\xC9LAN.TXT", "\xE9*.txt"));
    EXPECT_FALSE(MatchesPattern("\xC3\x89LAN.TXT", "e*"));
    EXPECT_FALSE(MatchesPattern("\xC4\xB1spanak.txt", "ISPANAK.TXT"));

    const std::string_view turkish[] = {
        "ilik", "ILIK", "\xC4\xB1l\xC4\xB1k", "\xC4\xB0L\xC4\xB0K", "\xC4\xB1LIK", "\xC4\xB0l\xC4\xB0k"};
    EXPECT_THAT(NameIndex(LetterCase::Ignored).AddAll(turkish), testing::ElementsAre(0, 0, 1, 2, 3, 2));
}

} // namespace
} // namespace platform
