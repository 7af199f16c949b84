#pragma once

#include <cerrno>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/FileOperation.h"

namespace support {

// Breaks file operations for as long as it lives; one at a time.
class FileFaults {
public:
    // The n-th operation from now, counted from 1, fails; the others pass. A folder's flush is not counted.
    explicit FileFaults(int nth);

    // Every such operation on a path that ends in `pathEnd` fails.
    FileFaults(platform::FileOperation operation, const std::string& pathEnd, int errorNumber = ENOSPC);

    ~FileFaults();
    FileFaults(const FileFaults&) = delete;
    FileFaults& operator=(const FileFaults&) = delete;

    bool Struck() const { return mStruck; }

private:
    bool mStruck = false;
};

// Notes, for as long as it lives, what reaches the disk for sure: each flush of a file and of a folder, and
// each rename, as "Sync Members.txt", "Rename Members.txt" or "FlushFolder A1" (the last component).
class DiskLog {
public:
    DiskLog();
    ~DiskLog();
    DiskLog(const DiskLog&) = delete;
    DiskLog& operator=(const DiskLog&) = delete;

    // What was noted since the last call.
    std::vector<std::string> Take() { return std::exchange(mNoted, {}); }

private:
    std::vector<std::string> mNoted;
};

// Runs `prepare` unharmed, then `work` with its first file operation failing, then `check` unharmed; again
// with the second failing, and so on, until `work` meets no fault. `check` is told whether one struck.
void FailEachFileOperation(const std::function<void()>& prepare, const std::function<void()>& work,
                           const std::function<void(bool struck)>& check);

} // namespace support
