#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "events/engine/ElementList.h"
#include "platform/base/NameIndex.h"

namespace events {

// Finds the first line that has a given key, with case counted. An empty line has no key. Keys are best
// asked for many at a time, which in a large list is several times faster.
class LineIndex {
public:
    LineIndex() = default;
    explicit LineIndex(const Elements& lines);

    std::optional<int> Find(std::string_view key) const;

    // The line of each key; `missing` where there is none.
    std::vector<int> FindAll(std::span<const std::string_view> keys, int missing) const;

    // The same, but new keys are given the lines from `nextLine` on.
    std::vector<int> AddAll(std::span<const std::string_view> keys, int nextLine);

private:
    platform::NameIndex mKeys;
    std::vector<int> mLines; // by the key's number
};

} // namespace events
