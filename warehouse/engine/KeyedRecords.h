#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/base/NameIndex.h"
#include "warehouse/engine/TextRows.h"

namespace warehouse {

// Records of a key and its distinct values in the order they came: the export's groups, and its links.
// Keys that differ only in letter case are one, spelled as first seen; in values case counts.
class KeyedRecords {
public:
    using Id = platform::NameIndex::Id;

    // An empty value joins a record only as its first.
    void AddGroupMember(std::string_view key, std::string_view find);

    // Leaves each value where it first joined its record. Call it after the last addition: one pass then is
    // far cheaper than a search at each.
    void DropRepeats();

    size_t Count() const { return mMembers.size(); }

    // A record's values, as numbers of Values().
    std::span<const Id> Members(size_t record) const { return mMembers[record]; }
    const platform::NameIndex& Values() const { return mValues; }

    // Each record as its key and values with TABs between.
    TextRows Lines() const;

private:
    platform::NameIndex mKeys{platform::LetterCase::Ignored};
    platform::NameIndex mValues;
    std::vector<std::vector<Id>> mMembers;
};

} // namespace warehouse
