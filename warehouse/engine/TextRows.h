#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/BytePlaces.h"
#include "platform/base/Text.h"

namespace warehouse {

// One text and its rows, cut at a delimiter: a big table that holds nothing for each row but its text. A
// row is found from the nearest of the marks that it keeps every so many rows.
class TextRows {
public:
    // The most rows that a table can have: its rows and the mart's lines are counted in 32 bits.
    static constexpr size_t MostRows = std::numeric_limits<int>::max();

    TextRows() = default;

    // Throws Error (Overflow) when the text has more than `mostRows` rows.
    TextRows(std::string text, std::string_view delimiter, size_t mostRows = MostRows);

    TextRows(const TextRows&) = delete;
    TextRows& operator=(const TextRows&) = delete;

    int Count() const { return mCount; }
    std::string_view Text() const { return mText; }

    // Empty where there is no such row.
    std::string_view Row(int index) const;

    // Calls `visit` with each row in turn.
    template <typename Visitor>
    void ForEachRow(Visitor&& visit) const;

    // Calls `field` with the column and text of each field of each row in turn, cut at `delimiter`, and
    // after the last field of a row `rowEnd` with the number of its fields: none for an empty row.
    template <typename FieldVisitor, typename RowEndVisitor>
    void ForEachField(std::string_view delimiter, FieldVisitor&& field, RowEndVisitor&& rowEnd) const;

private:
    static constexpr int RowsPerMark = 256;

    // Cuts rows and fields in one pass over the text, looking for either delimiter at once.
    template <typename FieldVisitor, typename RowEndVisitor>
    void ForEachFieldAtOnce(char delimiter, FieldVisitor& field, RowEndVisitor& rowEnd) const;

    // Whether the row delimiter stands at `at`. It is a byte or two, far fewer than a call would cost.
    bool RowEndsAt(size_t at) const {
        if (mDelimiter.size() > mText.size() - at)
            return false;
        for (size_t byte = 0; byte < mDelimiter.size(); ++byte) {
            if (mText[at + byte] != mDelimiter[byte])
                return false;
        }
        return true;
    }

    std::string mText;
    std::string mDelimiter;
    std::vector<size_t> mMarks; // where each RowsPerMark-th row begins
    int mCount = 0;
};

template <typename Visitor>
void TextRows::ForEachRow(Visitor&& visit) const {
    if (mText.empty() || mDelimiter.empty())
        return platform::ForEachPiece(mText, mDelimiter, visit);
    platform::BytePlaces places(mText, mDelimiter.front(), mDelimiter.front());
    size_t start = 0;
    while (true) {
        const size_t at = places.Next();
        if (at == mText.size()) {
            visit(std::string_view(mText).substr(start));
            return;
        }
        if (at >= start && RowEndsAt(at)) {
            visit(std::string_view(mText).substr(start, at - start));
            start = at + mDelimiter.size();
        }
    }
}

template <typename FieldVisitor, typename RowEndVisitor>
void TextRows::ForEachField(std::string_view delimiter, FieldVisitor&& field, RowEndVisitor&& rowEnd) const {
    // A field delimiter that is part of the row delimiter could be taken for a field's end where a row
    // ends, so rows are cut first then.
    if (delimiter.size() == 1 && !mDelimiter.empty() && !platform::Contains(mDelimiter, delimiter))
        return ForEachFieldAtOnce(delimiter.front(), field, rowEnd);
    ForEachRow([&](std::string_view row) {
        size_t column = 0;
        platform::ForEachPiece(row, delimiter, [&](std::string_view text) { field(column++, text); });
        rowEnd(column);
    });
}

template <typename FieldVisitor, typename RowEndVisitor>
void TextRows::ForEachFieldAtOnce(char delimiter, FieldVisitor& field, RowEndVisitor& rowEnd) const {
    const std::string_view text = mText;
    if (text.empty())
        return;
    platform::BytePlaces places(text, delimiter, mDelimiter.front());
    size_t row = 0;
    size_t start = 0;
    size_t column = 0;
    while (true) {
        const size_t at = places.Next();
        const bool lastRow = at == text.size();
        if (!lastRow && text[at] == delimiter) {
            field(column++, text.substr(start, at - start));
            start = at + 1;
        } else if (lastRow || (at >= start && RowEndsAt(at))) {
            if (at > row)
                field(column++, text.substr(start, at - start));
            rowEnd(column);
            if (lastRow)
                return;
            row = start = at + mDelimiter.size();
            column = 0;
        }
        // Otherwise the byte begins no row end, or lies within the one just passed.
    }
}

} // namespace warehouse
