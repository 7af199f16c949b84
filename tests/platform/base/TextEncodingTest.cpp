/*
 * Checks the conversions between UTF-8 and Windows-1252 on spelled-out bytes: which texts pass as
 * UTF-8, what survives the way there and back, and how typed UTF-8 is encoded to fit the text it
 * joins.
 */
#include <gmock/gmock.h>

#include "platform/base/TextEncoding.h"

namespace platform {
namespace {

TEST(TextEncoding, TakesOnlyWellFormedUtf8ForUtf8) {
    for (const char* utf8 : {"", "plain ASCII text", "caf\xC3\xA9", "\xE6\x97\xA5", "\xF0\x9F\x98\x80",
                             "\xF4\x8F\xBF\xBF", "\xEF\xBB\xBFx"})
        EXPECT_TRUE(IsUtf8(utf8)) << utf8;
    // These fail for unlike reasons: C0 80 and E0 80 80 are overlong, ED A0 80 is a surrogate, F4
    // 90 80 80 lies past U+10FFFF, and the last has a continuation byte too many.
    for (const char* other : {"caf\xE9", "twelve bytes\xE9", "\x80", "cut\xC3", "\xC0\x80", "\xE0\x80\x80",
                              "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xC3\xA9\xA9"})
        EXPECT_FALSE(IsUtf8(other)) << other;
}

TEST(TextEncoding, TakesEveryByteOfWindows1252ThereAndBack) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    const std::string text = Windows1252ToUtf8(bytes);
    EXPECT_TRUE(IsUtf8(text));
    EXPECT_EQ(Utf8ToWindows1252(text), bytes);
    EXPECT_EQ(Windows1252ToUtf8("\x80\x8D\x9F\xE9"), "\xE2\x82\xAC\xC2\x8D\xC5\xB8\xC3\xA9");

    // U+0080 is lacking because byte 80 is the euro sign, while the unassigned 8D above goes to
    // U+008D.
    for (const char* lacking : {"\xC5\x91", "\xE6\x97\xA5", "\xC2\x80", "\xF0\x9F\x98\x80", "caf\xE9"})
        EXPECT_EQ(Utf8ToWindows1252(lacking), std::nullopt) << lacking;
}

TEST(TextEncoding, PutsTypedTextIntoTheEncodingOfTheTextItJoins) {
    const struct {
        const char* Old;
        const char* Typed;
        const char* Bytes;
        bool Rewrites;
    } cases[] = {
        {"", "\xC3\xA9\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC", false},
        {"caf\xC3\xA9", "\xC5\x91", "\xC5\x91", false},
        {"caf\xE9\r\n", "na\xC3\xAFve \xE2\x82\xAC", "na\xEFve \x80", false},
        {"caf\xE9\r\n", "\xC5\x91", "caf\xC3\xA9\r\n\xC5\x91", true},
        {"caf\xE9", "\xE6\x97\xA5", "caf\xC3\xA9\xE6\x97\xA5", true},
        // Windows-1252 \xA9 would complete the sequence, which would then show as one letter.
        {"cut\xC3", "\xC2\xA9", "cut\xC3\x83\xC2\xA9", true},
    };
    for (const auto& [old, typed, bytes, rewrites] : cases) {
        const TypedAddition addition = AddTyped(old, typed);
        // Without a rewrite, Bytes is the addition alone; with one, it is the old text recoded and
        // then the addition.
        EXPECT_EQ(addition.Bytes, bytes) << old << " + " << typed;
        EXPECT_EQ(addition.Rewrites, rewrites) << old << " + " << typed;
    }

    EXPECT_EQ(EncodeTyped("caf\xC3\xA9", Encoding::Windows1252), "caf\xE9");
    EXPECT_EQ(EncodeTyped("caf\xC3\xA9", Encoding::Utf8), "caf\xC3\xA9");
    EXPECT_EQ(EncodeTyped("caf\xC3\xA9\xC5\x91", Encoding::Windows1252), "caf\xC3\xA9\xC5\x91");
    // As Windows-1252 this would end in C3 A9, which reads as one UTF-8 letter, so it stays UTF-8.
    EXPECT_EQ(EncodeTyped("caf\xC3\x83\xC2\xA9", Encoding::Windows1252), "caf\xC3\x83\xC2\xA9");
}

} // namespace
} // namespace platform
