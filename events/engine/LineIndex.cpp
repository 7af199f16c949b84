/*
 * Maps each key to a line by way of a number: mKeys numbers the distinct keys in the order they
 * are added, and mLines holds the line at that number. Both must therefore grow together, in the
 * same order.
 */
#include "events/engine/LineIndex.h"

#include "events/engine/Layouts.h"

namespace events {

using namespace platform;

LineIndex::LineIndex(const Elements& lines) {
    std::vector<std::string_view> keys;
    std::vector<int> places;
    keys.reserve(lines.size());
    for (int line = 0; line < std::ssize(lines); ++line) {
        if (!lines[line].empty()) {
            keys.push_back(KeyOf(lines[line]));
            places.push_back(line);
        }
    }
    const std::vector<NameIndex::Id> ids = mKeys.AddAll(keys);
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == mLines.size())
            mLines.push_back(places[i]);
    }
}

std::optional<int> LineIndex::Find(std::string_view key) const {
    const std::optional<NameIndex::Id> id = mKeys.Find(key);
    return id ? std::optional(mLines[*id]) : std::nullopt;
}

std::vector<int> LineIndex::FindAll(std::span<const std::string_view> keys, int missing) const {
    std::vector<int> lines;
    lines.reserve(keys.size());
    for (const std::optional<NameIndex::Id> id : mKeys.FindAll(keys))
        lines.push_back(id ? mLines[*id] : missing);
    return lines;
}

std::vector<int> LineIndex::AddAll(std::span<const std::string_view> keys, int nextLine) {
    const std::vector<NameIndex::Id> ids = mKeys.AddAll(keys);
    while (mLines.size() < mKeys.Count())
        mLines.push_back(nextLine++);
    std::vector<int> lines;
    lines.reserve(ids.size());
    for (const NameIndex::Id id : ids)
        lines.push_back(mLines[id]);
    return lines;
}

} // namespace events
