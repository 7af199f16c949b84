/*
 * Finds a table's rows by key without scanning it again. One pass links the lines with equal keys
 * into chains, which are then followed from the first line to the last.
 */
#include "topic/engine/RowIndex.h"

#include <utility>

#include "platform/base/Text.h"

namespace topic {

using namespace platform;

namespace {

constexpr size_t LinesBetweenProgress = 5000;

} // namespace

RowIndex::RowIndex(std::string table)
    : mTable(std::move(table)), mLines(Split(TrimEnding(mTable, CrLf), CrLf)) {
    // Keeps the header readable for an empty table.
    if (mLines.empty())
        mLines.emplace_back();
}

bool RowIndex::IndexOn(int column, const std::function<bool(size_t)>& onLine) {
    if (mColumn == column)
        return true;
    // Cleared first, so that a stop midway leaves no column and the next call builds anew.
    mColumn.reset();
    mKeys = NameIndex();
    mChains.clear();
    mNext.assign(mLines.size(), 0);
    for (size_t line = 1; line < mLines.size(); ++line) {
        if (line % LinesBetweenProgress == 0 && !onLine(line))
            return false;
        const std::string_view key = FieldOf(mLines[line], column).value_or("");
        if (key.empty())
            continue;
        if (const NameIndex::Id id = mKeys.Add(key); id == mChains.size())
            mChains.push_back({line, line});
        else
            mNext[std::exchange(mChains[id].Last, line)] = line;
    }
    mColumn = column;
    return true;
}

void RowIndex::AppendRows(std::string_view key, std::string& text) const {
    const std::optional<NameIndex::Id> id = mKeys.Find(key);
    for (size_t line = id ? mChains[*id].First : 0; line != 0; line = mNext[line])
        Append(text, mLines[line], CrLf);
}

} // namespace topic
