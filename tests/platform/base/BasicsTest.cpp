/*
 * Tries the basic helpers at their edges: numbers read from and written to text, text joined and
 * split, names numbered, events whose handlers change the subscriptions, arrays around the size of
 * a large page, and random numbers that repeat. The tests share no state. Where two ways must give
 * one result, such as adding names singly or together, one is checked against the other.
 */
#include <cstdint>
#include <limits>

#include <gmock/gmock.h>

#include "platform/base/Event.h"
#include "platform/base/LargeVector.h"
#include "platform/base/NameIndex.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/base/Text.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Numbers, AreReadFromTheStartOrFromTheWholeText) {
    // Leading takes what number the text starts with, or 0; Whole accepts only a text that is a
    // number throughout, blanks at its ends aside. Blanks between digits are skipped by the first
    // and refused by the second: "1 2\t3" gives 123 and nothing. D works as an exponent sign, &H
    // and &O read hexadecimal and octal, and a value too small for a double becomes 0 without
    // being refused.
    const struct {
        std::string_view Text;
        double Leading;
        std::optional<double> Whole;
    } cases[] = {
        {"", 0, {}},       {" 12 \r\n", 12, 12}, {"1 2\t3", 123, {}}, {"-3.5x", -3.5, {}},
        {"+.5", 0.5, 0.5}, {"7.", 7, 7},         {"1e2", 100, 100},   {"1D-1", 0.1, 0.1},
        {"2e", 2, {}},     {"&HfF", 255, 255},   {"&O17 z", 15, {}},  {".", 0, {}},
        {"nan", 0, {}},    {"inf", 0, {}},       {"1,5", 1, {}},      {"1e-999", 0, 0},
    };
    for (const auto& [text, leading, whole] : cases) {
        EXPECT_EQ(LeadingNumber(text), leading) << text;
        EXPECT_EQ(ParseNumber(text), whole) << text;
    }
}

TEST(Numbers, RoundHalfToEvenWithinTheirWidth) {
    EXPECT_EQ(ToWhole<std::int16_t>("2.5"), 2);
    EXPECT_EQ(ToWhole<std::int16_t>("3.5"), 4);
    // The range is checked after rounding: -32768.5 rounds to the even -32768 and fits, while
    // 32767.5 rounds to 32768 and does not.
    EXPECT_EQ(ToWhole<std::int16_t>("-32768.5"), -32768);
    EXPECT_EQ(TryWhole<std::int16_t>("32767.5"), std::nullopt);
    // 2 to the power 63 is one more than the largest 64-bit signed number, yet is exact as a
    // double.
    EXPECT_EQ(TryRound<std::int64_t>(0x1p63), std::nullopt);
    EXPECT_EQ(TryRound<std::int32_t>(std::nan("")), std::nullopt);
    EXPECT_THAT([] { ToWhole<std::int32_t>("1e999"); }, testing::ThrowsMessage<Error>("Overflow"));
    EXPECT_THAT([] { ToSingle("1e39"); }, testing::ThrowsMessage<Error>("Overflow"));
    EXPECT_THAT([] { ToWhole<std::int32_t>("x"); }, testing::ThrowsMessage<Error>("Type mismatch"));
}

TEST(Numbers, AreWrittenInTheirShortestForm) {
    // The sum is not exactly 0.3 as a double; the difference first shows in the seventeenth digit,
    // which is not written.
    EXPECT_EQ(NumberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(NumberText(-0.0), "0");
    EXPECT_EQ(NumberText(1e20), "1E+20");
    EXPECT_EQ(SingleText(12.345F), "12.345");
}

TEST(Text, JoinsWholeNumbersInPlainDecimalWhateverTheirWidth) {
    // The 8-bit integers must come out as numbers although they are character types in C++, while
    // 'x' stays a character and the truth values become 1 and 0.
    EXPECT_EQ(Concat('x', true, false, std::int8_t{-128}, Tab, std::uint8_t{255}, Tab, short{-7}),
              "x10-128\t255\t-7");
    EXPECT_EQ(
        Concat(std::numeric_limits<std::int64_t>::min(), Tab, std::numeric_limits<std::uint64_t>::max()),
        "-9223372036854775808\t18446744073709551615");
    EXPECT_EQ(Concat("at ", std::numeric_limits<int>::min(), Tab, 0u), "at -2147483648\t0");
}

TEST(Text, SplitKeepsEmptyPiecesButAnEmptyTextHasNone) {
    EXPECT_THAT(Split("a\r\n\r\nb\n\r\n", CrLf), ElementsAre("a", "", "b\n", ""));
    EXPECT_THAT(Split("", Tab), ElementsAre());
    EXPECT_THAT(Split("ab", ""), ElementsAre("ab"));
    // Both whole CR LF pairs go, but the lone CR before them is no ending and stays.
    EXPECT_EQ(TrimEnding("a\r\r\n\r\n", CrLf), "a\r");
}

TEST(NameIndex, NumbersNamesInOrderAndKeepsTheFirstSpelling) {
    NameIndex exact;
    NameIndex folded(LetterCase::Ignored);
    for (NameIndex::Id id = 0; id < 5000; ++id) {
        ASSERT_EQ(exact.Add(Concat("Name", id)), id);
        ASSERT_EQ(folded.Add(Concat("Name", id)), id);
    }
    EXPECT_EQ(exact.Find("Name17"), 17U);
    EXPECT_EQ(exact.Find("NAME17"), std::nullopt);
    // Adding a known name in other letters gives back its existing id, so the spelling stays and
    // the count below is still 5000.
    EXPECT_EQ(folded.Name(folded.Add("NAME17")), "Name17");
    EXPECT_EQ(exact.Name(exact.Add("")), "");
    EXPECT_EQ(folded.Count(), 5000U);
}

TEST(NameIndex, ManyAtOnceGiveWhatOneAtATimeDoes) {
    std::vector<std::string> texts(1000);
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = Concat("Name", i * i % 701);
    const std::vector<std::string_view> names(texts.begin(), texts.end());
    NameIndex together;
    NameIndex singly;
    // As 701 is prime, i and 701 - i give the same square modulo 701 and no other index below 701
    // does. The first 300 names are thus all different, and the full list holds known and unknown
    // ones: 300 to 401 were not added, while 402 equals 299.
    const std::vector<NameIndex::Id> added = together.AddAll(std::span(names).first(300));
    const std::vector<std::optional<NameIndex::Id>> found = together.FindAll(names);
    for (size_t i = 0; i < 300; ++i)
        EXPECT_EQ(added.at(i), singly.Add(names[i]));
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(found.at(i), singly.Find(names[i]));
}

TEST(Event, SurvivesHandlersThatChangeTheSubscriptions) {
    Event<int> event;
    Subscriptions first;
    Subscriptions second;
    std::vector<std::string> calls;
    first.On(event, [&](int value) {
        // The handler drops its own subscription while it runs and still uses its captures
        // afterwards, so the event must keep it alive until it returns.
        first.Clear();
        second.Clear();
        second.On(event, [&](int) { throw Error::Overflow(); });
        calls.push_back(Concat("first ", value));
    });
    second.On(event, [&](int) { calls.emplace_back("dropped"); });

    event(1);
    // Neither the handler dropped during the call nor the one added during it may run in that
    // call; the added one throws at the next.
    EXPECT_THAT(calls, ElementsAre("first 1"));
    EXPECT_THROW(event(2), Error);
}

// Arrays on either side of the size that large pages take, growing across it and shrinking back, each
// freed the way it was allocated (which the address sanitizer checks).
TEST(LargeVector, HoldsWhatItWasGivenOnEitherSideOfALargePage) {
    // At 8 bytes each, these take 8 bytes, exactly 2 MiB, and 40 bytes more than 6 MiB.
    for (const size_t count : {size_t{1}, size_t{1} << 18, (size_t{3} << 18) + 5}) {
        platform::LargeVector<std::uint64_t> numbers;
        for (size_t at = 0; at < count; ++at)
            numbers.push_back(at * 7);
        platform::LargeVector<std::uint64_t> copy = numbers;
        // Half of the middle size is about 1 MiB, so shrinking moves that copy to a smaller block;
        // the added 1 keeps an element even when the count is 1.
        copy.resize(count / 2 + 1);
        copy.shrink_to_fit();
        for (size_t at = 0; at < copy.size(); ++at)
            ASSERT_EQ(copy[at], numbers[at]) << count;
        EXPECT_EQ(numbers.back(), (count - 1) * 7);
    }
}

TEST(Random, RepeatsUntilSeededFromTheClockUnlessPinned) {
    Random a;
    Random b;
    EXPECT_EQ(a.Next(), b.Next());
    a.SeedFromClock();
    b.Next();
    EXPECT_NE(a.Next(), b.Next());

    a.Pin(7);
    b.Pin(7);
    // Has no effect on a pinned generator, which is why both still agree.
    a.SeedFromClock();
    EXPECT_EQ(a.Next(), b.Next());
}

} // namespace
} // namespace platform
