#include "warehouse/engine/KeyedRecords.h"

#include <utility>

namespace warehouse {

using namespace platform;

void KeyedRecords::AddGroupMember(std::string_view key, std::string_view find) {
    const Id record = mKeys.Add(key);
    if (record == mMembers.size())
        mMembers.emplace_back();
    else if (find.empty())
        return;
    mMembers[record].push_back(mValues.Add(find));
}

void KeyedRecords::DropRepeats() {
    std::vector<size_t> lastRecordOf(mValues.Count(), Count());
    for (size_t record = 0; record < Count(); ++record) {
        std::erase_if(mMembers[record],
                      [&](Id value) { return std::exchange(lastRecordOf[value], record) == record; });
    }
}

TextRows KeyedRecords::Lines() const {
    std::string text;
    std::vector<size_t> ends;
    for (Id record = 0; record < Count(); ++record) {
        text += mKeys.Name(record);
        for (const Id value : mMembers[record])
            Append(text, Tab, mValues.Name(value));
        ends.push_back(text.size());
    }
    return {std::move(text), ends};
}

} // namespace warehouse
