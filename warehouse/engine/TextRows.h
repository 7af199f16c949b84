#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Text.h"

namespace warehouse {

// One text and its rows, which point into it: a big table without an allocation for each row.
class TextRows {
public:
    // So many empty rows.
    explicit TextRows(size_t count) : Rows(count) {}

    TextRows(std::string text, std::string_view delimiter) : mText(std::move(text)) {
        Rows = platform::Split(mText, delimiter);
    }

    // Each row ends at its offset in `ends`, and the next begins there.
    TextRows(std::string text, const std::vector<size_t>& ends) : mText(std::move(text)) {
        Rows.reserve(ends.size());
        size_t start = 0;
        for (const size_t end : ends) {
            Rows.emplace_back(mText.data() + start, end - start);
            start = end;
        }
    }

    TextRows(const TextRows&) = delete;
    TextRows& operator=(const TextRows&) = delete;

    int Count() const { return static_cast<int>(Rows.size()); }

    std::vector<std::string_view> Rows;

private:
    std::string mText;
};

} // namespace warehouse
