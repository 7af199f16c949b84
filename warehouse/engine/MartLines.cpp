#include "warehouse/engine/MartLines.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/base/Prefetch.h"
#include "platform/base/Text.h"
#include "warehouse/engine/ColumnRanking.h"
#include "warehouse/engine/QuickSort.h"
#include "warehouse/engine/RankingThreads.h"

namespace warehouse {

using namespace platform;

namespace {

// The share of the lines' room that may go unused.
constexpr size_t SlackShare = 16;

// Calls `visit` with the number of each line that a row gives, and its fields of the two columns, of which
// a row may lack either, and returns the number of lines. Lets messages run.
template <typename Visitor>
size_t ForEachLine(const EngineContext& context, const TextRows& rows, size_t columnA, size_t columnB,
                   std::string_view delimiter, Visitor&& visit) {
    size_t line = 0;
    std::optional<std::string_view> fieldA;
    std::optional<std::string_view> fieldB;
    const auto field = [&](size_t column, std::string_view text) {
        if (column == columnA)
            fieldA = text;
        if (column == columnB)
            fieldB = text;
    };
    const auto rowEnd = [&](size_t fields) {
        context.Step();
        if (fields >= 2)
            visit(line++, fieldA, fieldB);
        fieldA.reset();
        fieldB.reset();
    };
    rows.ForEachField(delimiter, field, rowEnd);
    return line;
}

// Where the A value of each line lies, kept in the upper half of the line while B is ranked, so that the
// table is read once: as its distance from the A value of the line kept before it (24 bits), and its size
// (8 bits). A value too far from the one before, or too long, is kept whole on the side, and its half holds
// all ones.
class PlacesOfA {
public:
    explicit PlacesOfA(std::string_view table) : mTable(table) {}

    std::uint32_t Keep(std::string_view value) {
        const auto place = static_cast<size_t>(value.data() - mTable.data());
        const size_t distance = place - std::exchange(mKept, place);
        if (distance < FarthestDistance && value.size() < LongestSize)
            return static_cast<std::uint32_t>(distance << SizeBits | value.size());
        mWhole.push_back(value);
        return Whole;
    }

    // The values in the order in which they were kept.
    std::string_view Next(std::uint32_t kept) {
        if (kept == Whole) {
            const std::string_view value = mWhole[mWholeRead++];
            mRead = static_cast<size_t>(value.data() - mTable.data());
            return value;
        }
        mRead += kept >> SizeBits;
        return mTable.substr(mRead, kept & LongestSize);
    }

private:
    static constexpr int SizeBits = 8;
    static constexpr size_t LongestSize = (size_t{1} << SizeBits) - 1;
    static constexpr size_t FarthestDistance = (size_t{1} << (32 - SizeBits)) - 1;
    static constexpr std::uint32_t Whole = UINT32_MAX;

    std::string_view mTable;
    size_t mKept = 0;
    size_t mRead = 0;
    std::vector<std::string_view> mWhole;
    size_t mWholeRead = 0;
};

} // namespace

// One column at a time, since the ranking of each is large; MartLine tells what each half of a line holds
// meanwhile.
MartLines::MartLines(const EngineContext& context, const TextRows& rows, size_t columnA, size_t columnB,
                     std::string_view delimiter)
    : mDelimiter(delimiter) {
    const std::string_view table = rows.Text();
    PlacesOfA placesOfA(table);
    // A row gives a line at most, and those that lack a column stay empty.
    mLines.reserve(rows.Count());
    PopulateInSlices(context, mLines.data(), mLines.capacity() * sizeof(MartLine));
    mLines.assign(rows.Count(), MartLine::Empty());
    {
        ColumnRanking ranking(context, table, mLines, delimiter, rows.Count());
        const size_t count = ForEachLine(context, rows, columnA, columnB, delimiter,
                                         [&](size_t line, auto fieldA, auto fieldB) {
                                             if (!fieldA || !fieldB)
                                                 return;
                                             mLines[line] = {placesOfA.Keep(*fieldA), 0};
                                             ranking.Add(*fieldB, line);
                                         });
        mLines.resize(count);
        // A table that ends in a row delimiter has an empty last row, which makes no line: the lines are
        // moved to give back their room only where many rows made none.
        if (mLines.capacity() - count > count / SlackShare)
            mLines.shrink_to_fit();
        mValuesB = ranking.Rank(1);
    }

    // The rank of B, from 1 on, moves to the upper half, and each line that B ranked is given its A value.
    ColumnRanking ranking(context, table, mLines, "", mLines.size());
    for (size_t at = 0; at < mLines.size(); ++at) {
        context.Step();
        MartLine& line = mLines[at];
        const std::uint32_t keptA = line.Upper();
        line = {line.Lower(), 0};
        if (!line.IsEmpty())
            ranking.Add(placesOfA.Next(keptA), at);
    }
    mValuesA = ranking.Rank(0);
}

std::string MartLines::Text(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("No such line of the mart");
    const MartLine line = At(index);
    return line.IsEmpty() ? std::string()
                          : Concat(mValuesB.Text(line.B()), mDelimiter, mValuesA.Text(line.A()));
}

void MartLines::Sort(EngineContext& context) {
    if (mLines.empty())
        mLines.assign(mEmptyCount, MartLine::Empty());
    SortLines(context, mLines, 1);
}

// The lines sort by B, so their A values are scattered.
void MartLines::Write(FileWriter& file) const {
    const auto count = static_cast<size_t>(Count());
    ForEachAhead(
        0, count, count, [&](size_t at) { mValuesA.PrefetchPlace(At(at).A()); },
        [&](size_t at) { mValuesA.PrefetchBytes(At(at).A()); },
        [&](size_t at) {
            if (const MartLine line = At(at); line.IsEmpty())
                file.Write(CrLf);
            else
                file.Write(mValuesB.Text(line.B()), mDelimiter, mValuesA.Text(line.A()), CrLf);
        });
}

} // namespace warehouse
