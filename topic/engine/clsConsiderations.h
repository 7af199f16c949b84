#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "topic/engine/clsTopic.h"

namespace topic {

struct clsConsideration {
    TopicRef Topic;
    std::string Name;
};

// Named references to topics, oldest first. Names are compared without regard to case.
class clsConsiderations {
public:
    static constexpr size_t Capacity = 99;

    // Replaces the entry of that name and moves it to the end. A full list takes no new name.
    void Add(clsConsideration consideration);
    void Clear() { mEntries.clear(); }
    void Remove(std::string_view name);

    // By name or by position from 1; null when there is none. Valid until the list changes.
    const clsConsideration* Item(std::string_view name) const;
    const clsConsideration* Item(size_t position) const;

    template <typename Index>
    bool Exists(const Index& index) const {
        return Item(index) != nullptr;
    }

    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

private:
    std::vector<clsConsideration> mEntries;
};

} // namespace topic
