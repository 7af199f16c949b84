/*
 * Deletes a folder tree depth first, once the requested name has been matched against its parent's
 * listing. Links are told from folders by the flags in a listing, so the recursion enters real
 * folders and removes a link as a plain entry. An exception from any step ends the walk and
 * becomes the returned number; what was deleted before it stays deleted.
 */
#include "concepttree/engine/General.h"

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"

namespace concepttree {

using namespace platform;

namespace {

bool IsRealFolder(const FolderEntry& entry) {
    return entry.IsFolder && !entry.IsLink;
}

void DeleteTree(const std::string& folder) {
    const std::vector<FolderEntry> entries = ListFolder(folder);
    for (const FolderEntry& entry : entries) {
        if (!IsRealFolder(entry))
            RemovePath(entry.Path);
    }
    for (const FolderEntry& entry : entries) {
        if (IsRealFolder(entry))
            DeleteTree(entry.Path);
    }
    RemovePath(folder);
}

} // namespace

int DeleteFolder(std::string_view path) {
    path = Trim(path);
    // An empty file name means the path ends in a separator, which would make the folder its own
    // parent below.
    if (!path.empty() && FileNameOf(path).empty())
        path.remove_suffix(1);
    if (!HasFolder(path) || !IsFolder(path))
        return RefusedPath;
    try {
        // Its parent's listing tells a folder from a link to one, and from one that differs in case.
        for (const FolderEntry& entry : ListFolder(JoinPath(FolderOf(path), ""))) {
            if (entry.Name == FileNameOf(path) && IsRealFolder(entry)) {
                DeleteTree(entry.Path);
                return 0;
            }
        }
        return RefusedPath;
    } catch (const std::exception& cause) {
        return Error::From(cause).Number();
    }
}

} // namespace concepttree
