#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Files.h"

// What this program made for a project that has never been saved, so that declining to save it takes back
// that and nothing of the user's. Held by the project's state; a new or opened project starts with none.
//
// An entry is the program's only if the program made it where no entry stood, or replaced one that was
// already its own and unchanged, and only while the path that the program wrote still leads to that very
// entry, unchanged since. The path may lead through links that the user made on the way; the entry goes
// only when its real place, links resolved, lies in the real project folder. A write that a link at its own
// name leads elsewhere makes nothing the program's, neither the link nor what it leads to.
namespace concepttree {

class MadeEntries {
public:
    // Runs `change`, which makes or writes the entry at `path`, the last component looked up as `nameCase`
    // says, and passes on what it throws. Notes the entry that `change` leaves as the program's, or as no
    // longer so.
    void Change(std::string_view path, platform::LetterCase nameCase, const std::function<void()>& change);

    // Removes what is still the program's in `projectFolder`, what a folder holds before the folder, and a
    // folder only when nothing else is in it by then. A failure passes that entry over.
    void TakeBack(std::string_view projectFolder) const;

    // The paths of the entries noted as the program's, in byte order.
    std::vector<std::string> Paths() const;

private:
    // Each path spelled as the file system had it when the entry was made, with the state its making left.
    std::map<std::string, platform::EntryStamp> mEntries;
};

} // namespace concepttree
