/*
 * Keeps a map from resolved paths to the stamps the program's own changes left, and later removes
 * the entries that still match. Change compares stamps from before and after a write to decide
 * ownership, and TakeBack compares them once more before it removes anything.
 */
#include "concepttree/engine/MadeEntries.h"

#include <algorithm>
#include <functional>

#include "platform/base/Error.h"
#include "platform/base/Paths.h"

namespace concepttree {

using namespace platform;

void MadeEntries::Change(std::string_view path, LetterCase nameCase, const std::function<void()>& change) {
    if (path.size() > 1 && FileNameOf(path).empty())
        path.remove_suffix(1); // a folder named with its separator
    const std::string entry = ResolvePath(path, nameCase);
    const std::optional<EntryStamp> before = StampOf(entry, LetterCase::Counts);
    const auto noted = mEntries.find(entry);
    // An entry that stood here without a note, or whose stamp differs from the noted one, is not
    // the program's, and writing over it does not make it so.
    const bool own = !before || (noted != mEntries.end() && noted->second == *before);
    try {
        change();
    } catch (...) {
        // A failed change that left the entry as it was keeps its note; one that altered it loses
        // the note, since the old stamp no longer fits.
        if (StampOf(entry, LetterCase::Counts) != before)
            mEntries.erase(entry);
        throw;
    }
    const std::optional<EntryStamp> after = StampOf(entry, LetterCase::Counts);
    if (own && after)
        mEntries.insert_or_assign(entry, *after);
    else
        mEntries.erase(entry);
}

void MadeEntries::TakeBack(std::string_view projectFolder) const {
    std::string home;
    if (!CarryOn([&] { home = RealPath(projectFolder); }))
        return;
    // The closing separator keeps a sibling such as "ab" from counting as inside "a".
    const std::string inside = JoinPath(home, "");
    std::vector<std::string> places;
    for (const auto& entry : mEntries) {
        // The folders on the way as they lead now, the entry itself as it was named.
        const std::string& path = entry.first;
        std::string place;
        if (!CarryOn([&] { place = JoinPath(RealPath(FolderOf(path)), FileNameOf(path)); }))
            continue;
        if ((place == home || place.starts_with(inside)) &&
            StampOf(place, LetterCase::Counts) == entry.second)
            places.push_back(std::move(place));
    }
    // What a folder holds is spelled longer than the folder.
    std::ranges::stable_sort(places, std::greater{}, &std::string::size);
    // Each removal has its own CarryOn, so one that fails does not hold up the rest.
    for (const std::string& place : places)
        CarryOn([&] { RemovePath(place); });
}

std::vector<std::string> MadeEntries::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, stamp] : mEntries)
        paths.push_back(path);
    return paths;
}

} // namespace concepttree
