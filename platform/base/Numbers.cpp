#include "platform/base/Numbers.h"

#include <array>
#include <charconv>

#include "platform/base/Text.h"

namespace platform {
namespace {

constexpr double Infinite = std::numeric_limits<double>::infinity();

struct Reading {
    double Value = 0;
    size_t Length = 0; // 0: the text does not begin with a number
};

size_t SkipDigits(std::string_view text, size_t at) {
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    return at;
}

size_t SkipOneOf(std::string_view text, size_t at, std::string_view characters) {
    return at < text.size() && characters.find(text[at]) != std::string_view::npos ? at + 1 : at;
}

Reading ReadRadixLiteral(std::string_view text) {
    const char letter = text.size() > 2 ? ToAsciiUpper(text[1]) : '\0';
    if (letter != 'H' && letter != 'O')
        return {};
    // Unsigned, so "&HFFFF" is 65535 and never negative. Past 64 bits from_chars still moves its
    // pointer behind the last digit, so the length stays right though the value becomes infinite.
    std::uint64_t value = 0;
    const auto result =
        std::from_chars(text.data() + 2, text.data() + text.size(), value, letter == 'H' ? 16 : 8);
    if (result.ec == std::errc::invalid_argument)
        return {};
    return {result.ec == std::errc() ? static_cast<double>(value) : Infinite,
            static_cast<size_t>(result.ptr - text.data())};
}

Reading ReadNumber(std::string_view text) {
    if (text.starts_with('&'))
        return ReadRadixLiteral(text);

    const size_t start = SkipOneOf(text, 0, "+-");
    const size_t point = SkipDigits(text, start);
    const size_t fraction = SkipOneOf(text, point, ".");
    const size_t mantissaEnd = SkipDigits(text, fraction);
    // Digits on one side of the point are enough: "5." and ".5" pass, "." and "+" do not.
    if (point == start && mantissaEnd == fraction)
        return {};

    size_t end = mantissaEnd;
    // The letter counts only with a digit behind it: "12E" gives 12 with length 2, which
    // LeadingNumber takes and ParseNumber refuses.
    if (const size_t sign = SkipOneOf(text, end, "eEdD"); sign != end) {
        const size_t digits = SkipOneOf(text, sign, "+-");
        if (SkipDigits(text, digits) != digits)
            end = SkipDigits(text, digits);
    }

    // The sign stays out, because from_chars rejects a plus; a minus is applied at the return.
    std::string_view digits = text.substr(start, end - start);
    std::string respelled;
    if (end != mantissaEnd) {
        respelled = digits;
        respelled[mantissaEnd - start] = 'e';
        digits = respelled;
    }
    double value = 0;
    // from_chars reports too large and too small by the same error and leaves the value alone, so
    // the spelling decides: "1E400" becomes infinite, "1E-400" becomes 0.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc()) {
        const bool tiny = end != mantissaEnd ? Contains(digits, "-") : Trim(digits, "0").starts_with('.');
        value = tiny ? 0 : Infinite;
    }
    return {text.front() == '-' ? -value : value, end};
}

std::string TextWithDigits(double value, int significantDigits) {
    std::array<char, 32> buffer{};
    // A negative zero is replaced first, or it would be written as "-0".
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value == 0 ? 0.0 : value,
                              std::chars_format::general, significantDigits)
                    .ptr;
    std::string text(buffer.data(), end);
    for (char& c : text)
        c = ToAsciiUpper(c);
    return text;
}

} // namespace

double LeadingNumber(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
    return ReadNumber(packed).Value;
}

std::optional<double> ParseNumber(std::string_view text) {
    text = Trim(text, " \t\r\n");
    const Reading reading = ReadNumber(text);
    // An empty text has length 0, just as a failed reading does, so it needs its own test.
    if (text.empty() || reading.Length != text.size())
        return std::nullopt;
    return reading.Value;
}

double ToDouble(std::string_view text) {
    const std::optional<double> value = ParseNumber(text);
    if (!value)
        throw Error::TypeMismatch();
    if (std::isinf(*value))
        throw Error::Overflow();
    return *value;
}

float ToSingle(std::string_view text) {
    const double value = ToDouble(text);
    if (std::abs(value) > std::numeric_limits<float>::max())
        throw Error::Overflow();
    return static_cast<float>(value);
}

std::string NumberText(double value) {
    return TextWithDigits(value, 15);
}

std::string SingleText(float value) {
    return TextWithDigits(value, 7);
}

} // namespace platform
