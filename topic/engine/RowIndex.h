#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/NameIndex.h"

namespace topic {

// The warehouse table, with its rows at hand by the value of one column. Line 0 is the header.
class RowIndex {
public:
    explicit RowIndex(std::string table);
    RowIndex(const RowIndex&) = delete;
    RowIndex& operator=(const RowIndex&) = delete;

    std::string_view Header() const { return mLines.front(); }
    size_t LineCount() const { return mLines.size(); }

    // Does nothing when the index is on that column already. `onLine` is told of every 5,000th line; when it
    // answers false the index is left on no column, and the answer is false.
    bool IndexOn(int column, const std::function<bool(size_t)>& onLine);

    // Adds the rows that hold exactly `key`, in the table's order and each with its CR LF.
    void AppendRows(std::string_view key, std::string& text) const;

private:
    struct Chain {
        size_t First;
        size_t Last;
    };

    std::string mTable;
    std::vector<std::string_view> mLines;
    std::optional<int> mColumn;
    platform::NameIndex mKeys;
    std::vector<Chain> mChains; // by the key's number
    std::vector<size_t> mNext;  // by line: the next line with the same key, or 0
};

} // namespace topic
