#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/base/ByteOrder.h"
#include "platform/base/BytePlaces.h"
#include "platform/base/Random.h"

namespace platform {
namespace {

using namespace std::string_view_literals;

std::string RandomText(Random& random, std::size_t most, std::string_view alphabet) {
    std::string text(static_cast<std::size_t>(random.Next() * static_cast<double>(most + 1)), ' ');
    for (char& c : text)
        c = alphabet[static_cast<std::size_t>(random.Next() * static_cast<double>(alphabet.size()))];
    return text;
}

TEST(ByteOrderTest, EightBytesReadAndPutBackHighestFirst) {
    EXPECT_EQ(EightBytes("\x01\x02\x03\x04\x05\x06\x07\x08"), 0x0102'0304'0506'0708U);
    EXPECT_EQ(EightBytes("\xFF\x00\x00\x00\x00\x00\x00\x80"), 0xFF00'0000'0000'0080U);
    Random random;
    for (int round = 0; round < 1000; ++round) {
        const auto number = static_cast<std::uint64_t>(random.Next() * 0x1p64);
        std::array<char, 8> bytes{};
        PutEightBytes(number, bytes.data());
        EXPECT_EQ(EightBytes(bytes.data()), number);
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), number >> 56);
    }
}

// The number of a text's start is that of its first eight bytes followed by those of the rest, with zeros
// where both end; so numbers compare as the starts do, by unsigned byte.
TEST(ByteOrderTest, FirstBytesAreTheStartOfTheTextAndTheRest) {
    Random random;
    for (int round = 0; round < 5000; ++round) {
        const std::string text = RandomText(random, 12, "a\x80\xFF\t*");
        const std::string rest = RandomText(random, 4, "\t*z");
        std::string start = (text + rest).substr(0, 8);
        start.resize(8, '\0');
        EXPECT_EQ(FirstBytes(text, rest), EightBytes(start.data())) << text << "|" << rest;
    }
    EXPECT_EQ(FirstBytes(""), 0U);
    EXPECT_LT(FirstBytes("a"), FirstBytes("a\x01"));
    EXPECT_LT(FirstBytes("Z"), FirstBytes("\xE9"));
}

// The places of either byte, in order, as a plain scan finds them: in texts around the blocks of 64 bytes
// that are looked at together, with bytes on both sides of 0x80, and with both bytes the same.
TEST(BytePlacesTest, FindsEachPlaceOfEitherByteInOrder) {
    Random random;
    for (int round = 0; round < 3000; ++round) {
        const std::string text = RandomText(random, 200, "ab\t\r\n\x80\xFF\0"sv);
        const std::array<std::pair<char, char>, 3> pairs{{{'\t', '\r'}, {'\xFF', '\0'}, {'\n', '\n'}}};
        for (const auto& [a, b] : pairs) {
            std::vector<std::size_t> expected;
            for (std::size_t at = 0; at < text.size(); ++at) {
                if (text[at] == a || text[at] == b)
                    expected.push_back(at);
            }
            BytePlaces places(text, a, b);
            std::vector<std::size_t> found;
            for (std::size_t at = places.Next(); at < text.size(); at = places.Next())
                found.push_back(at);
            EXPECT_EQ(found, expected) << round;
            EXPECT_EQ(places.Next(), text.size());
        }
    }
}

} // namespace
} // namespace platform
