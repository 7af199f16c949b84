#pragma once

#include <string_view>

#include "platform/base/Text.h"

namespace kit {

// One row of an interpreter's table: a command word and its aliases, separated by blanks and in proper
// case, and what they stand for.
template <typename Action>
struct CommandRow {
    std::string_view Words;
    Action Run;
};

inline bool IsOneOf(std::string_view word, std::string_view words) {
    bool found = false;
    platform::ForEachPiece(words, " ", [&](std::string_view candidate) { found |= candidate == word; });
    return found;
}

// The first row that lists the word; null when none does.
template <typename Table>
auto FindCommand(const Table& table, std::string_view word) -> decltype(&table[0]) {
    for (const auto& row : table) {
        if (IsOneOf(word, row.Words))
            return &row;
    }
    return nullptr;
}

} // namespace kit
