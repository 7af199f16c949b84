#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/FileChannels.h"
#include "platform/base/LargeArray.h"
#include "warehouse/engine/EngineContext.h"
#include "warehouse/engine/SortedValues.h"
#include "warehouse/engine/TextRows.h"

namespace warehouse {

// The lines of a mart: each is column B of a row, the delimiter and column A. A line is held as the numbers
// of its two values, which compare as the lines' texts do, so that neither the sort nor the export compares
// any text; the text is spelled out where a line is read or saved.
class MartLines {
public:
    // The number of the B value plus 1 in the upper half, that of the A value in the lower; 0 is the empty
    // line, which sorts first.
    using Line = std::uint64_t;
    static constexpr Line EmptyLine = 0;

    // So many empty lines, which take no room.
    explicit MartLines(size_t count) : mEmptyCount(count) {}

    // A line for each row of two fields or more, empty where the row lacks either column, and numbers
    // each distinct value once. Lets messages run, so the caller pins the rows.
    MartLines(const EngineContext& context, const TextRows& rows, size_t columnA, size_t columnB,
              std::string_view delimiter);

    MartLines(const MartLines&) = delete;
    MartLines& operator=(const MartLines&) = delete;

    int Count() const { return static_cast<int>(std::max(Lines.size(), mEmptyCount)); }
    Line At(size_t index) const { return index < Lines.size() ? Lines[index] : EmptyLine; }
    std::string Text(int index) const;

    static bool IsEmpty(Line line) { return line == EmptyLine; }
    static ValueId ValueA(Line line) { return static_cast<ValueId>(line); }
    static ValueId ValueB(Line line) { return static_cast<ValueId>((line >> 32) - 1); }

    const SortedValues& ValuesA() const { return mValuesA; }
    const SortedValues& ValuesB() const { return mValuesB; }

    // Each line with CR LF after it.
    void Write(platform::FileWriter& file) const;

    // The lines that are held: none when they are all empty.
    platform::LargeVector<Line> Lines;

private:
    size_t mEmptyCount = 0;
    SortedValues mValuesA;
    SortedValues mValuesB;
    std::string mDelimiter;
};

} // namespace warehouse
