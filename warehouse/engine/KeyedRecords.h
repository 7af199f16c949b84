#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/FileChannels.h"
#include "warehouse/engine/MartLines.h"

namespace warehouse {

// Records of a key and its distinct values in the order of the mart's lines: the export's groups (a B value
// with its A values) and its links (an A value with its B values). Keys equal without regard to letter case
// are one record, spelled as first seen; in values case counts. The mart must outlive the records.
class KeyedRecords {
public:
    // The lines sort by B, so the lines of a B value stand together, and a group is the run of one value
    // and those of its variants.
    static KeyedRecords Groups(const MartLines& mart);

    // `linesOfA` counts the lines of each A value. Each value's B values are gathered in their order, which
    // is that of the lines.
    static KeyedRecords Links(const MartLines& mart, std::span<const std::uint32_t> linesOfA);

    size_t Count() const { return mKeys.size(); }
    ValueId Key(size_t record) const { return mKeys[record]; }

    // A record's values, and all of them in record order.
    std::span<const ValueId> Members(size_t record) const {
        return std::span(mMembers).subspan(mStarts[record], mStarts[record + 1] - mStarts[record]);
    }
    std::span<const ValueId> Members() const { return mMembers; }

    const SortedValues& Keys() const { return mKeyValues; }
    const SortedValues& Values() const { return mValues; }

    // Each record in the given order as a line: its key, and a TAB before each of its values.
    void Write(platform::FileWriter& file, std::span<const std::uint32_t> order) const;

private:
    KeyedRecords(const SortedValues& keys, const SortedValues& values) : mKeyValues(keys), mValues(values) {}

    // Room for at most so many records and members in all, which spares moving them as they grow.
    void Reserve(size_t records, size_t members);

    // A record of the values in the order they came, each once; an empty value joins only as the first.
    void Add(ValueId key, std::span<const ValueId> values);

    const SortedValues& mKeyValues;
    const SortedValues& mValues;
    platform::LargeVector<ValueId> mKeys;
    platform::LargeVector<std::uint32_t> mStarts{0};
    platform::LargeVector<ValueId> mMembers;
};

} // namespace warehouse
