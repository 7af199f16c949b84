#pragma once

#include <functional>
#include <string>

namespace platform {

enum class FileOperation {
    OpenToRead,
    Read,
    OpenToWrite,
    Write,
    Sync,
    FlushFolder, // which never fails the work that asks for it
    Close,
    Rename,
    Remove,
    MakeFolder,
    List
};

// Asked before each operation; it answers 0 to let it happen, or the errno with which it is to fail.
// Tests set one to break the file system; an empty one is removed.
using FileFaultHook = std::function<int(FileOperation, const std::string& path)>;
void SetFileFaultHook(FileFaultHook hook);

// The one point that every file operation passes first. Throws Error when it must not happen.
void BeginFileOperation(FileOperation operation, const std::string& path);

} // namespace platform
