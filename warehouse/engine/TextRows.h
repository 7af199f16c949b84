#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Text.h"

namespace warehouse {

// One text and its rows, cut at a delimiter: a big table that holds nothing for each row but its text. A
// row is found from the nearest of the marks that it keeps every so many rows.
class TextRows {
public:
    TextRows() = default;
    TextRows(std::string text, std::string_view delimiter);

    TextRows(const TextRows&) = delete;
    TextRows& operator=(const TextRows&) = delete;

    int Count() const { return mCount; }
    std::string_view Text() const { return mText; }

    // Empty where there is no such row.
    std::string_view Row(int index) const;

    // Calls `visit` with each row in turn.
    template <typename Visitor>
    void ForEachRow(Visitor&& visit) const {
        platform::ForEachPiece(mText, mDelimiter, visit);
    }

private:
    static constexpr int RowsPerMark = 256;

    std::string mText;
    std::string mDelimiter;
    std::vector<size_t> mMarks; // where each RowsPerMark-th row begins
    int mCount = 0;
};

} // namespace warehouse
