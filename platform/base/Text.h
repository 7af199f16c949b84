#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/LetterCase.h"

// Texts are bytes: nothing here transcodes. A returned view points into the argument.
namespace platform {

inline constexpr std::string_view CrLf = "\r\n";
inline constexpr std::string_view Tab = "\t";

namespace detail {
inline void AppendPiece(std::string& text, std::string_view piece) {
    text += piece;
}
template <std::integral Number>
void AppendPiece(std::string& text, Number number) {
    if constexpr (std::same_as<Number, char>) {
        text += number;
    } else {
        // Widened as std::to_string would take it, and written without a text of its own.
        const auto wide = +number;
        std::array<char, std::numeric_limits<decltype(wide)>::digits10 + 2> digits{};
        const auto end = std::to_chars(digits.begin(), digits.end(), wide).ptr;
        text.append(digits.begin(), end);
    }
}
} // namespace detail

// Adds texts, characters and whole numbers (in plain decimal) to `text`.
template <typename... Pieces>
void Append(std::string& text, const Pieces&... pieces) {
    (detail::AppendPiece(text, pieces), ...);
}

template <typename... Pieces>
std::string Concat(const Pieces&... pieces) {
    std::string text;
    Append(text, pieces...);
    return text;
}

template <typename Pieces>
std::string Join(const Pieces& pieces, std::string_view delimiter) {
    std::string text;
    if constexpr (std::convertible_to<decltype(*std::begin(pieces)), std::string_view>) {
        size_t size = 0;
        for (const std::string_view piece : pieces)
            size += piece.size() + delimiter.size();
        text.reserve(size);
    }
    std::string_view between;
    for (const auto& piece : pieces) {
        Append(text, between, piece);
        between = delimiter;
    }
    return text;
}

// Calls `visit` with each piece between delimiters. An empty text has no piece; any other has one more
// than it has delimiters. An empty delimiter cuts nothing.
template <typename Visitor>
void ForEachPiece(std::string_view text, std::string_view delimiter, Visitor&& visit) {
    if (text.empty())
        return;
    while (!delimiter.empty()) {
        const size_t end = delimiter.size() == 1 ? text.find(delimiter.front()) : text.find(delimiter);
        if (end == std::string_view::npos)
            break;
        visit(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    visit(text);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view delimiter);

// The field of a TAB-separated line in that column, counted from 0; none when the line has no such column.
std::optional<std::string_view> FieldOf(std::string_view line, int column);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Without any of `characters` at either end.
std::string_view Trim(std::string_view text, std::string_view characters = " ");

// Without the repetitions of `ending` at its end.
std::string_view TrimEnding(std::string_view text, std::string_view ending);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// For the letters of numbers and of the formats, which are A to Z.
constexpr char ToAsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char ToAsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace platform
