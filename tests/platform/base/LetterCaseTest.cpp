#include <gmock/gmock.h>

#include "platform/base/LetterCase.h"
#include "platform/base/NameIndex.h"
#include "platform/base/Paths.h"

namespace platform {
namespace {

using namespace std::string_view_literals;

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
        // a letter may change its length: the dotless i and the Kelvin sign
        {"\xC4\xB1\xE2\x84\xAA", "\xC4\xB1k", "I\xE2\x84\xAA", "Ik"},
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
}

} // namespace
} // namespace platform
