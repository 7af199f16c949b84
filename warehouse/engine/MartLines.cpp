#include "warehouse/engine/MartLines.h"

#include <optional>
#include <stdexcept>

#include "platform/base/Prefetch.h"
#include "platform/base/Text.h"
#include "warehouse/engine/ColumnRanking.h"

namespace warehouse {

using namespace platform;

namespace {

constexpr int BShift = 32;

// Rows are read far faster than messages need to run.
constexpr size_t RowsPerPump = 1024;

// The share of the lines' room that may go unused.
constexpr size_t SlackShare = 16;

// Calls `visit` with the number of each line that a row gives, and its fields of the two columns, of which
// a row may lack either, and returns the number of lines. Lets messages run, first at the first row.
template <typename Visitor>
size_t ForEachLine(const EngineContext& context, const TextRows& rows, size_t columnA, size_t columnB,
                   std::string_view delimiter, Visitor&& visit) {
    size_t line = 0;
    size_t rowsRead = 0;
    std::optional<std::string_view> fieldA;
    std::optional<std::string_view> fieldB;
    const auto field = [&](size_t column, std::string_view text) {
        if (column == columnA)
            fieldA = text;
        if (column == columnB)
            fieldB = text;
    };
    const auto rowEnd = [&](size_t fields) {
        if (rowsRead++ % RowsPerPump == 0)
            context.RunMessages();
        if (fields >= 2)
            visit(line++, fieldA, fieldB);
        fieldA.reset();
        fieldB.reset();
    };
    rows.ForEachField(delimiter, field, rowEnd);
    return line;
}

} // namespace

// One column at a time, since the ranking of each is large. While a column is ranked, the lower half of
// a line holds where its value begins in the table, and then the value's rank.
MartLines::MartLines(const EngineContext& context, const TextRows& rows, size_t columnA, size_t columnB,
                     std::string_view delimiter)
    : mDelimiter(delimiter) {
    const std::string_view table = rows.Text();
    // A row gives a line at most, and those that lack a column stay empty.
    Lines.assign(rows.Count(), EmptyLine);
    {
        ColumnRanking ranking(context, table, Lines, delimiter, rows.Count());
        const size_t count = ForEachLine(context, rows, columnA, columnB, delimiter,
                                         [&](size_t line, auto fieldA, auto fieldB) {
                                             if (fieldA && fieldB)
                                                 ranking.Add(*fieldB, line);
                                         });
        Lines.resize(count);
        // A table that ends in a row delimiter has an empty last row, which makes no line: the lines are
        // moved to give back their room only where many rows made none.
        if (Lines.capacity() - count > count / SlackShare)
            Lines.shrink_to_fit();
        mValuesB = ranking.Rank(1);
    }
    for (Line& line : Lines)
        line <<= BShift;

    ColumnRanking ranking(context, table, Lines, "", Lines.size());
    ForEachLine(context, rows, columnA, columnB, delimiter, [&](size_t line, auto fieldA, auto fieldB) {
        if (fieldA && fieldB)
            ranking.Add(*fieldA, line);
    });
    mValuesA = ranking.Rank(0);
}

std::string MartLines::Text(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("No such line of the mart");
    const Line line = At(index);
    return IsEmpty(line) ? std::string()
                         : Concat(mValuesB.Text(ValueB(line)), mDelimiter, mValuesA.Text(ValueA(line)));
}

// The lines sort by B, so their A values are scattered.
void MartLines::Write(FileWriter& file) const {
    const auto valueA = [&](size_t at) { return IsEmpty(At(at)) ? 0 : ValueA(At(at)); };
    ForEachAhead(mValuesA, Count(), valueA, [&](size_t at) {
        if (const Line line = At(at); IsEmpty(line))
            file.Write(CrLf);
        else
            file.Write(mValuesB.Text(ValueB(line)), mDelimiter, mValuesA.Text(ValueA(line)), CrLf);
    });
}

} // namespace warehouse
