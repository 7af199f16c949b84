#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "events/engine/ElementList.h"
#include "events/engine/Layouts.h"
#include "platform/base/NameIndex.h"

namespace events {

// Finds the first line that has a given key, with case counted. An empty line has no key.
class LineIndex {
public:
    LineIndex() = default;
    explicit LineIndex(const Elements& lines) {
        for (int line = 0; line < std::ssize(lines); ++line) {
            if (!lines[line].empty())
                Add(KeyOf(lines[line]), line);
        }
    }

    // The key's first line, which is `line` when the key is new.
    int Add(std::string_view key, int line) {
        const platform::NameIndex::Id id = mKeys.Add(key);
        if (id == mLines.size())
            mLines.push_back(line);
        return mLines[id];
    }

    std::optional<int> Find(std::string_view key) const {
        const std::optional<platform::NameIndex::Id> id = mKeys.Find(key);
        return id ? std::optional(mLines[*id]) : std::nullopt;
    }

private:
    platform::NameIndex mKeys;
    std::vector<int> mLines; // by the key's number
};

} // namespace events
