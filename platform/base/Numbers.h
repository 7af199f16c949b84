#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Error.h"

// Numbers to and from text, the same under every locale. A number is written with an optional sign, digits
// with an optional point and an optional exponent after E or D, or as &H or &O and digits of that radix.
namespace platform {

// The number that the text begins with, 0 when there is none. Blanks, TABs and line feeds are skipped
// wherever they stand. A number beyond the range of a double is infinite.
double LeadingNumber(std::string_view text);

// The number that is the whole text, white space around it aside; infinite as above.
std::optional<double> ParseNumber(std::string_view text);

// The nearest whole number, a half going to the even neighbour; none when it does not fit.
template <std::signed_integral Whole>
std::optional<Whole> TryRound(double value) {
    constexpr auto Lowest = static_cast<double>(std::numeric_limits<Whole>::min());
    const double rounded = std::nearbyint(value);
    if (rounded >= Lowest && rounded < -Lowest)
        return static_cast<Whole>(rounded);
    return std::nullopt;
}

template <std::signed_integral Whole>
std::optional<Whole> TryWhole(std::string_view text) {
    const std::optional<double> value = ParseNumber(text);
    return value ? TryRound<Whole>(*value) : std::nullopt;
}

// These throw Error::TypeMismatch for a text that is no number and Error::Overflow for one out of range.
double ToDouble(std::string_view text);
float ToSingle(std::string_view text);

template <std::signed_integral Whole>
Whole Round(double value) {
    if (const std::optional<Whole> whole = TryRound<Whole>(value))
        return *whole;
    throw Error::Overflow();
}

template <std::signed_integral Whole>
Whole ToWhole(std::string_view text) {
    return Round<Whole>(ToDouble(text));
}

// The shortest form of at most 15 significant digits, 7 for a single: "0.5", "-12", "1E+20".
std::string NumberText(double value);
std::string SingleText(float value);

} // namespace platform
