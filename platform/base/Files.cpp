/*
 * Whole-file and folder operations, each of which first resolves its path and then works through a
 * channel class or a direct system or std::filesystem call. The questions drop the error and so
 * answer false, while the other calls hand it to Check or let a channel's Error pass. Saving takes
 * one of three ways: a replacement goes through FileSaver, while appending and ExtendFile write
 * into the file itself and undo a failed write by setting its size back.
 */
#include "platform/base/Files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

#include "platform/base/Error.h"
#include "platform/base/FileChannels.h"
#include "platform/base/FileOperation.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

void Check(const std::error_code& error) {
    if (error)
        throw Error::System(error.value());
}

// Follows links. An error leaves a status that is neither a folder nor a regular file, so callers
// need not look at the error.
fs::file_status StatusOf(std::string_view path, LetterCase nameCase = LetterCase::Ignored) {
    if (path.find('\0') != std::string_view::npos)
        return fs::file_status(fs::file_type::not_found);
    std::error_code ignored;
    return fs::status(ResolvePath(path, nameCase), ignored);
}

// Returns the resolved path, so that the caller acts on the very path that the fault hook was
// asked about.
std::string Begin(FileOperation operation, std::string_view path) {
    std::string resolved = ResolvePath(path);
    BeginFileOperation(operation, resolved);
    return resolved;
}

// The size has to be taken before the appender opens the file, because opening creates a missing
// one. If a write to a file of 100 bytes fails, the file is cut back to 100; one that had no size
// before is removed.
void AppendWhole(const std::string& path, std::initializer_list<std::string_view> pieces, Flush flush) {
    std::error_code missing;
    const std::uintmax_t sizeBefore = fs::file_size(path, missing);
    FileAppender file(path, LetterCase::Counts);
    try {
        for (const std::string_view piece : pieces)
            file.Write(piece);
        file.Close(flush);
    } catch (const Error&) {
        std::error_code ignored;
        if (missing)
            fs::remove(path, ignored);
        else
            fs::resize_file(path, sizeBefore, ignored);
        throw;
    }
}

} // namespace

bool PathExists(std::string_view path, LetterCase nameCase) {
    return fs::exists(StatusOf(path, nameCase));
}

bool IsFolder(std::string_view path) {
    return fs::is_directory(StatusOf(path));
}

bool IsExecutableFile(std::string_view path) {
    constexpr fs::perms Executable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    const fs::file_status status = StatusOf(path);
    // One execute bit of the three is enough: mode 0744 passes, 0644 does not.
    return fs::is_regular_file(status) && (status.permissions() & Executable) != fs::perms::none &&
           FoldCase(path).ends_with(ProgramSuffix);
}

bool IsSameFile(std::string_view path, std::string_view other) {
    std::error_code ignored;
    return fs::equivalent(ResolvePath(path), ResolvePath(other), ignored);
}

std::uint64_t FileSize(std::string_view path, LetterCase nameCase) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(ResolvePath(path, nameCase), error);
    Check(error);
    return size;
}

std::string ReadFile(std::string_view path, LetterCase nameCase) {
    return FileReader(path, nameCase).ReadRest();
}

void SaveFile(std::string_view path, std::initializer_list<std::string_view> pieces, SaveMode mode,
              LetterCase nameCase, Flush flush) {
    if (mode == SaveMode::Append) {
        AppendWhole(ResolvePath(path, nameCase), pieces, flush);
        return;
    }
    FileSaver file(path, nameCase, flush);
    for (const std::string_view piece : pieces)
        file.Write(piece);
    file.Commit();
}

bool ExtendFile(std::string_view path, std::uint64_t keptSize, std::string_view addition,
                std::string_view ending) {
    // With 1000 kept bytes and an ending of 20, the file must hold 1020. An addition of 50 then
    // writes 70 bytes from offset 1000 on, and the file ends at 1070.
    const std::string resolved = ResolvePath(path);
    const std::uint64_t size = keptSize + ending.size();
    std::error_code ignored;
    if (fs::file_size(resolved, ignored) != size)
        return false;
    if (addition.empty())
        return true;

    const auto endWith = [&](std::string_view text) {
        FileOverwriter file(resolved, keptSize);
        file.Write(text);
        file.Write(ending);
        file.Close();
    };
    try {
        endWith(addition);
    } catch (const Error&) {
        // The overwriter is already destroyed here. The cut drops what went past the old end, and
        // the second write restores the ending that the addition had overwritten; the first error
        // is the one rethrown.
        fs::resize_file(resolved, size, ignored);
        CarryOn([&] { endWith({}); });
        throw;
    }
    return true;
}

std::optional<EntryStamp> StampOf(std::string_view path, LetterCase lastComponent) {
    struct stat entry {};
    if (path.find('\0') != std::string_view::npos ||
        ::lstat(ResolvePath(path, lastComponent).c_str(), &entry) != 0)
        return std::nullopt;
    const std::uint32_t kind = entry.st_mode & S_IFMT;
    // Size and time stay 0 for a folder, since both may change when entries come and go.
    if (S_ISDIR(entry.st_mode))
        return EntryStamp{.Kind = kind, .Device = entry.st_dev, .Node = entry.st_ino};
    constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
    return EntryStamp{.Kind = kind,
                      .Device = entry.st_dev,
                      .Node = entry.st_ino,
                      .Size = static_cast<std::uint64_t>(entry.st_size),
                      .Modified = entry.st_mtim.tv_sec * NanosecondsPerSecond + entry.st_mtim.tv_nsec};
}

bool MakeFolder(std::string_view path) {
    std::error_code error;
    const std::string folder = Begin(FileOperation::MakeFolder, path);
    const bool made = fs::create_directory(folder, error);
    Check(error);
    // The folder is there by now; a parent that cannot be flushed only makes it less sure to stay.
    if (made)
        CarryOn([&] { FlushFolderOf(folder); });
    return made;
}

void RemovePath(std::string_view path) {
    std::error_code error;
    const bool removed = fs::remove(Begin(FileOperation::Remove, path), error);
    Check(error);
    // fs::remove reports a missing entry by false and no error, so the failure is made here.
    if (!removed)
        throw Error::System(ENOENT);
}

std::string RealPath(std::string_view path) {
    std::error_code error;
    const fs::path real = fs::canonical(ResolvePath(path), error);
    Check(error);
    return real.string();
}

std::vector<FolderEntry> ListFolder(std::string_view path) {
    std::vector<FolderEntry> entries;
    std::error_code error;
    for (fs::directory_iterator entry(Begin(FileOperation::List, path), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        const std::string name = entry->path().filename().string();
        entries.push_back({.Name = name,
                           .Path = entry->path().string(),
                           .IsFolder = entry->is_directory(ignored),
                           .IsLink = entry->is_symlink(ignored),
                           .IsHidden = name.starts_with('.')});
    }
    // Catches a failure to open the folder as well as one between entries, so a partial list is
    // never returned.
    Check(error);
    std::ranges::sort(entries, [](const FolderEntry& a, const FolderEntry& b) {
        // Names that differ only in case are ordered by their bytes, "A.txt" before "a.txt", which
        // keeps the order fixed.
        return EqualsNoCase(a.Name, b.Name) ? a.Name < b.Name : LessNoCase(a.Name, b.Name);
    });
    return entries;
}

} // namespace platform
