#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/FileChannels.h"
#include "platform/base/NameIndex.h"

// Whole files and folders. Paths are resolved as in Paths.h. The questions answer false when they cannot
// tell; everything else throws Error with the system's number and description.
namespace platform {

bool PathExists(std::string_view path, LetterCase nameCase = LetterCase::Ignored);
bool IsFolder(std::string_view path);
bool IsExecutableFile(std::string_view path);
bool IsSameFile(std::string_view path, std::string_view other); // through links of any kind

std::uint64_t FileSize(std::string_view path, LetterCase nameCase = LetterCase::Ignored);

std::string ReadFile(std::string_view path, LetterCase nameCase = LetterCase::Ignored);

enum class SaveMode { Replace, Append };

// Writes the pieces one after the other. When it fails, the file is as it was before. Flushed, the file is on
// the disk when the save returns.
void SaveFile(std::string_view path, std::initializer_list<std::string_view> pieces,
              SaveMode mode = SaveMode::Replace, LetterCase nameCase = LetterCase::Ignored,
              Flush flush = Flush::ToDisk);

// Puts `addition` between the first `keptSize` bytes of a file and the `ending` that follows them, at the
// cost of the addition alone. False when no file of that size is there. When it fails, the file is as it was.
// Unlike a whole save it is not atomic: a process killed meanwhile leaves the kept bytes and a part of the
// rest.
bool ExtendFile(std::string_view path, std::uint64_t keptSize, std::string_view addition,
                std::string_view ending);

// One state of a file or folder as the system keeps it: the same entry, unchanged since, has an equal
// stamp, while a file written over in place or replaced by another has another. A folder's stamp lasts as
// long as the folder, whatever it holds. Unchanged means of the same kind, identity, size and modification
// time, so a file replaced by one of its size within one tick of the system's clock, on the same identity,
// would pass for the same.
struct EntryStamp {
    std::uint32_t Kind = 0; // file, folder, link and so on
    std::uint64_t Device = 0;
    std::uint64_t Node = 0;
    std::uint64_t Size = 0;
    std::int64_t Modified = 0; // in nanoseconds
    bool operator==(const EntryStamp&) const = default;
};

// Of the entry itself, also when it is a link; none when there is no entry. The last component is looked up
// as ResolvePath looks it up.
std::optional<EntryStamp> StampOf(std::string_view path, LetterCase lastComponent = LetterCase::Ignored);

// Makes one folder, not its parents, and puts it on the disk in its parent; false when it was there already.
bool MakeFolder(std::string_view path);

// Removes a file, a link (never what it leads to) or an empty folder.
void RemovePath(std::string_view path);

// The one spelling of an existing path, with every link followed; equal for two ways to the same place.
std::string RealPath(std::string_view path);

struct FolderEntry {
    std::string Name;
    std::string Path;      // leads to this very entry, whatever characters its name holds
    bool IsFolder = false; // also a link to a folder
    bool IsLink = false;
    bool IsHidden = false;
};

// In name order without regard to case, hidden entries included.
std::vector<FolderEntry> ListFolder(std::string_view path);

} // namespace platform
