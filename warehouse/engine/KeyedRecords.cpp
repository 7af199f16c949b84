#include "warehouse/engine/KeyedRecords.h"

namespace warehouse {

using namespace platform;

void KeyedRecords::AddGroupMember(std::string_view key, std::string_view find) {
    const Id record = mKeys.Add(key);
    if (record == mMembers.size())
        mMembers.emplace_back();
    else if (find.empty())
        return;
    const Id value = mValues.Add(find);
    if (mHeld.insert(std::uint64_t{record} << 32 | value).second)
        mMembers[record].push_back(value);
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
