#include "warehouse/engine/MartLines.h"

#include <optional>

#include "platform/base/LetterCase.h"
#include "platform/base/Prefetch.h"
#include "platform/base/Text.h"

namespace warehouse {

using namespace platform;

namespace {

// Values that are looked up together, which is several times faster in a large index.
constexpr size_t ValuesPerBatch = 4096;

constexpr int BShift = 32;

// Rows are read far faster than messages need to run.
constexpr size_t RowsPerPump = 1024;

// Calls `visit` with the number of each line that a row gives, and its fields of the two columns, of which
// a row may lack either. Lets messages run, first at the first row.
template <typename Visitor>
void ForEachLine(const EngineContext& context, const TextRows& rows, size_t columnA, size_t columnB,
                 std::string_view delimiter, Visitor&& visit) {
    size_t line = 0;
    size_t rowsRead = 0;
    rows.ForEachRow([&](std::string_view row) {
        if (rowsRead++ % RowsPerPump == 0)
            context.RunMessages();
        std::optional<std::string_view> fieldA;
        std::optional<std::string_view> fieldB;
        size_t column = 0;
        ForEachPiece(row, delimiter, [&](std::string_view field) {
            if (column == columnA)
                fieldA = field;
            if (column == columnB)
                fieldB = field;
            ++column;
        });
        if (column >= 2)
            visit(line++, fieldA, fieldB);
    });
}

// The values equal without regard to letter case share the number of what folding makes of them, so each
// is folded once. Folding adds a name to the index only where it changes one.
std::vector<ValueId> CasesOf(const EngineContext& context, NameIndex& names) {
    std::vector<ValueId> cases(names.Count());
    for (ValueId id = 0; id < cases.size(); ++id) {
        context.RunMessages();
        const std::string folded = FoldCase(names.Name(id));
        cases[id] = folded == names.Name(id) ? id : names.Add(folded);
    }
    return cases;
}

// Numbers the values of one column in the lines, first in the order they come, then in their own.
class Numbering {
public:
    // Puts the numbers in the lines at `shift`, counting from `first`.
    Numbering(std::vector<MartLines::Line>& lines, int shift, MartLines::Line first)
        : mLines(lines), mShift(shift), mFirst(first) {}

    void Add(std::string_view value, size_t line) {
        mValues.push_back(value);
        mAt.push_back(line);
        if (mAt.size() == ValuesPerBatch)
            Flush();
    }

    // The values in their order; the index is given up.
    SortedValues Sort(const EngineContext& context, std::string_view ending) {
        Flush();
        const size_t count = mNames.Count();
        const std::vector<ValueId> cases = CasesOf(context, mNames);
        std::vector<ValueId> rankOf;
        SortedValues sorted(context, mNames, count, ending, cases, rankOf);
        mNames = NameIndex();
        constexpr size_t Ahead = 16;
        for (size_t at = 0; at < mLines.size(); ++at) {
            if (at + Ahead < mLines.size())
                Prefetch(&rankOf[std::min<size_t>((mLines[at + Ahead] >> mShift & ValueMask) - mFirst,
                                                  rankOf.size() - 1)]);
            MartLines::Line& line = mLines[at];
            if (MartLines::IsEmpty(line))
                continue;
            const MartLines::Line number = (line >> mShift & ValueMask) - mFirst;
            line &= ~(ValueMask << mShift);
            line |= (rankOf[number] + mFirst) << mShift;
        }
        return sorted;
    }

private:
    static constexpr MartLines::Line ValueMask = 0xFFFF'FFFF;

    void Flush() {
        const std::vector<ValueId> ids = mNames.AddAll(mValues);
        for (size_t i = 0; i < ids.size(); ++i)
            mLines[mAt[i]] |= (ids[i] + mFirst) << mShift;
        mValues.clear();
        mAt.clear();
    }

    std::vector<MartLines::Line>& mLines;
    int mShift;
    MartLines::Line mFirst;
    NameIndex mNames;
    std::vector<std::string_view> mValues;
    std::vector<size_t> mAt;
};

} // namespace

// One column at a time, since the index of each is large.
MartLines::MartLines(const EngineContext& context, const TextRows& rows, size_t columnA, size_t columnB,
                     std::string_view delimiter)
    : mDelimiter(delimiter) {
    Lines.reserve(rows.Count());
    Numbering valuesB(Lines, BShift, 1);
    ForEachLine(context, rows, columnA, columnB, delimiter, [&](size_t line, auto fieldA, auto fieldB) {
        Lines.push_back(EmptyLine);
        if (fieldA && fieldB)
            valuesB.Add(*fieldB, line);
    });
    Lines.shrink_to_fit();
    mValuesB = valuesB.Sort(context, delimiter);

    Numbering valuesA(Lines, 0, 0);
    ForEachLine(context, rows, columnA, columnB, delimiter, [&](size_t line, auto fieldA, auto fieldB) {
        if (fieldA && fieldB)
            valuesA.Add(*fieldA, line);
    });
    mValuesA = valuesA.Sort(context, "");
}

std::string MartLines::Text(int index) const {
    const Line line = Lines.at(index);
    return IsEmpty(line) ? std::string()
                         : Concat(mValuesB.Text(ValueB(line)), mDelimiter, mValuesA.Text(ValueA(line)));
}

// The lines sort by B, so their A values are scattered.
void MartLines::Write(FileWriter& file) const {
    std::string text;
    const auto valueA = [&](size_t at) { return IsEmpty(Lines[at]) ? 0 : ValueA(Lines[at]); };
    ForEachAhead(mValuesA, Lines.size(), valueA, [&](size_t at) {
        const Line line = Lines[at];
        text.clear();
        if (!IsEmpty(line))
            Append(text, mValuesB.Text(ValueB(line)), mDelimiter, mValuesA.Text(ValueA(line)));
        text += CrLf;
        file.Write(text);
    });
}

} // namespace warehouse
