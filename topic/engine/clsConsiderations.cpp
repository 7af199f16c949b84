/*
 * Keeps a short list of named topics in a vector, where both adding and removing go through the
 * lookup by name.
 */
#include "topic/engine/clsConsiderations.h"

#include <algorithm>

#include "platform/base/Text.h"

namespace topic {

using namespace platform;

void clsConsiderations::Add(clsConsideration consideration) {
    // Removing first frees a place, so a full list of 99 still accepts a name that it already
    // holds.
    Remove(consideration.Name);
    if (mEntries.size() < Capacity)
        mEntries.push_back(std::move(consideration));
}

void clsConsiderations::Remove(std::string_view name) {
    // The entry's distance from the start of the storage is its index.
    if (const clsConsideration* entry = Item(name))
        mEntries.erase(mEntries.begin() + (entry - mEntries.data()));
}

const clsConsideration* clsConsiderations::Item(std::string_view name) const {
    const auto found =
        std::ranges::find_if(mEntries, [name](const auto& entry) { return EqualsNoCase(entry.Name, name); });
    return found == mEntries.end() ? nullptr : &*found;
}

const clsConsideration* clsConsiderations::Item(size_t position) const {
    return position >= 1 && position <= mEntries.size() ? &mEntries[position - 1] : nullptr;
}

} // namespace topic
