#pragma once

#include <string_view>
#include <vector>

#include "platform/base/NameIndex.h"

namespace topic {

// Values in the order they were added, each under a key that is compared without regard to case.
template <typename Value>
class KeyedList {
public:
    // False when the key is taken; the earlier value then stays.
    bool Add(std::string_view key, Value value) {
        if (mKeys.Add(key) < mValues.size())
            return false;
        mValues.push_back(std::move(value));
        return true;
    }

    // By key or by position from 1; null when there is none. Valid until the next Add.
    Value* Item(std::string_view key) {
        const auto id = mKeys.Find(key);
        return id ? &mValues[*id] : nullptr;
    }
    Value* Item(size_t position) {
        return position >= 1 && position <= mValues.size() ? &mValues[position - 1] : nullptr;
    }

    size_t Count() const { return mValues.size(); }

    auto begin() { return mValues.begin(); }
    auto end() { return mValues.end(); }
    auto begin() const { return mValues.begin(); }
    auto end() const { return mValues.end(); }

private:
    platform::NameIndex mKeys{platform::LetterCase::Ignored};
    std::vector<Value> mValues;
};

} // namespace topic
