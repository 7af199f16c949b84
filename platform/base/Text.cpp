/*
 * Cuts and trims texts as views into the caller's bytes, which must outlive the results;
 * ReplaceAll builds a new string by joining the pieces that Split finds.
 */
#include "platform/base/Text.h"

namespace platform {

std::vector<std::string_view> Split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string_view> pieces;
    ForEachPiece(text, delimiter, [&](std::string_view piece) { pieces.push_back(piece); });
    return pieces;
}

std::optional<std::string_view> FieldOf(std::string_view line, int column) {
    // A negative column skips this loop and ends as none.
    for (; column > 0; --column) {
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            return std::nullopt;
        line.remove_prefix(tab + 1);
    }
    return column == 0 ? std::optional(line.substr(0, line.find('\t'))) : std::nullopt;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos)
        return {};
    // Both positions are inclusive, hence the 1: "  ab " has 2 and 3, so 2 characters stay.
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string_view TrimEnding(std::string_view text, std::string_view ending) {
    // Every text ends with an empty ending, so without the first test this would loop forever.
    while (!ending.empty() && text.ends_with(ending))
        text.remove_suffix(ending.size());
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

} // namespace platform
