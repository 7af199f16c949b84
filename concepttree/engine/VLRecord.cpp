/*
 * Keeps each value in the slot whose position is the number that the key index gives its key;
 * reads look the number up, while writes go through Entry, which adds the key and grows the vector
 * to fit.
 */
#include "concepttree/engine/VLRecord.h"

namespace concepttree {

const VLRecord::Value& VLRecord::Item(std::string_view key) const {
    static const Value missing;
    const auto id = mKeys.Find(key);
    return id && *id < mValues.size() ? mValues[*id] : missing;
}

// The key keeps its number, so no other value has to move. A missing key is not added.
void VLRecord::Remove(std::string_view key) {
    if (mKeys.Find(key))
        Entry(key) = Null();
}

std::string_view VLRecord::Text(std::string_view key) const {
    const auto* text = std::get_if<std::string>(&Item(key));
    return text ? *text : std::string_view();
}

std::string& VLRecord::EditText(std::string_view key) {
    Value& value = Entry(key);
    auto* text = std::get_if<std::string>(&value);
    return text ? *text : value.emplace<std::string>();
}

VLRecord::Value& VLRecord::Entry(std::string_view key) {
    const size_t id = mKeys.Add(key);
    if (id >= mValues.size())
        mValues.resize(id + 1);
    return mValues[id];
}

} // namespace concepttree
