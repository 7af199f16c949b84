#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/FileChannels.h"
#include "platform/base/LargeVector.h"
#include "warehouse/engine/EngineContext.h"
#include "warehouse/engine/MartLine.h"
#include "warehouse/engine/SortedValues.h"
#include "warehouse/engine/TextRows.h"

namespace warehouse {

// The lines of a mart: each is column B of a row, the delimiter and column A. A line is held as the numbers
// of its two values, which compare as the lines' texts do, so that neither the sort nor the export compares
// any text; the text is spelled out where a line is read or saved. It is built in two passes over the
// lines: one reads the rows and ranks the B values, the other ranks the A values (ColumnRanking); MartLine
// says what a line holds meanwhile.
class MartLines {
public:
    // So many empty lines, which take no room.
    explicit MartLines(size_t count) : mEmptyCount(count) {}

    // A line for each row of two fields or more, empty where the row lacks either column, and numbers
    // each distinct value once. Lets messages run, so the caller pins the rows.
    MartLines(const EngineContext& context, const TextRows& rows, size_t columnA, size_t columnB,
              std::string_view delimiter);

    MartLines(const MartLines&) = delete;
    MartLines& operator=(const MartLines&) = delete;

    int Count() const { return static_cast<int>(std::max(mLines.size(), mEmptyCount)); }
    MartLine At(size_t index) const { return index < mLines.size() ? mLines[index] : MartLine::Empty(); }
    std::string Text(int index) const;

    // The lines that are held: none while they are all empty. Line 0 is the header's, the names of the
    // columns, and stays first when the others are sorted.
    std::span<const MartLine> Lines() const { return mLines; }

    // Sorts the lines after line 0 with the engine's sort, as it sorts lines of text: so it lets messages
    // run and reports as for them. Empty lines are held from then on, since it goes over them as over any.
    void Sort(EngineContext& context);

    const SortedValues& ValuesA() const { return mValuesA; }
    const SortedValues& ValuesB() const { return mValuesB; }

    // Each line with CR LF after it.
    void Write(platform::FileWriter& file) const;

private:
    platform::LargeVector<MartLine> mLines;
    size_t mEmptyCount = 0;
    SortedValues mValuesA;
    SortedValues mValuesB;
    std::string mDelimiter;
};

} // namespace warehouse
