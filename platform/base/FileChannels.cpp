#include "platform/base/FileChannels.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/base/Error.h"
#include "platform/base/FileOperation.h"
#include "platform/base/LargeVector.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr size_t ReadSize = 128 * 1024;
constexpr int MostLinks = 40;

// How much a file that is to be flushed gathers before it is sent on to the disk.
constexpr std::uint64_t WriteBehindSize = std::uint64_t{8} << 20;

// A pipe or a device would block the window or never end.
fs::file_status RequirePlainOrMissing(const std::string& path) {
    std::error_code ignored;
    const fs::file_status status = fs::status(path, ignored);
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw Error::System(fs::is_directory(status) ? EISDIR : ENOTSUP);
    return status;
}

std::FILE* Open(const std::string& path, const char* mode) {
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (!file)
        throw Error::System(errno);
    return file;
}

// Also follows a link whose target does not exist yet.
fs::path FollowLinks(fs::path path) {
    std::error_code ignored;
    for (int links = 0; fs::is_symlink(path, ignored); ++links) {
        if (links == MostLinks)
            throw Error::System(ELOOP);
        path = path.parent_path() / fs::read_symlink(path, ignored);
    }
    return path;
}

// Where the last CR LF between the offsets `from` and `to` ends; `from` when there is none.
std::uint64_t LastLineEnd(const std::string& path, std::uint64_t from, std::uint64_t to) {
    constexpr std::string_view LineEnd = "\r\n";
    FileHandle file(Open(path, "rb"));
    std::string block(ReadSize, '\0');
    // The blocks overlap by one byte, so that a line end across two of them is found.
    for (std::uint64_t end = to; end - from >= LineEnd.size();) {
        const std::uint64_t begin = end - std::min<std::uint64_t>(end - from, ReadSize);
        BeginFileOperation(FileOperation::Read, path);
        if (std::fseek(file.get(), static_cast<long>(begin), SEEK_SET) != 0)
            throw Error::System(errno);
        const size_t count = std::fread(block.data(), 1, end - begin, file.get());
        if (count != end - begin)
            throw Error::System(std::ferror(file.get()) ? errno : EIO);
        if (const size_t at = std::string_view(block.data(), count).rfind(LineEnd);
            at != std::string_view::npos)
            return begin + at + LineEnd.size();
        if (begin == from)
            break;
        end = begin + 1;
    }
    return from;
}

// A temporary file's name: the stem, the number of the attempt and the end. For a target whose name is
// near the longest a folder entry may have, the stem keeps a part of it and a hash of the whole.
constexpr std::string_view TemporaryEnd = ".tmp";
constexpr size_t LongestName = 255;
constexpr size_t KeptOfLongName = 200;

std::string TemporaryStem(const std::string& targetName) {
    constexpr std::string_view Saving = ".saving-";
    constexpr size_t MostDigits = 10;
    if (1 + targetName.size() + Saving.size() + MostDigits + TemporaryEnd.size() <= LongestName)
        return Concat('.', targetName, Saving);
    // FNV-1a, which is the same in every build and every run.
    std::uint64_t hash = 14695981039346656037U;
    for (const char c : targetName)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211U;
    std::string hex;
    for (int shift = 60; shift >= 0; shift -= 4)
        hex += "0123456789abcdef"[(hash >> shift) & 0xF];
    return Concat('.', targetName.substr(0, KeptOfLongName), '~', hex, Saving);
}

bool IsTemporaryOf(std::string_view name, std::string_view stem) {
    if (!name.starts_with(stem) || !name.ends_with(TemporaryEnd))
        return false;
    const std::string_view number = name.substr(stem.size(), name.size() - stem.size() - TemporaryEnd.size());
    return !number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

bool SameFile(int descriptor, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Removes the temporary files of a target that no save holds any more. A lock is released when its
// program ends, however it ends; so a locked one is a save under way, in this program or another.
// Housekeeping, which never fails the save.
void RemoveLeftovers(const fs::path& folder, std::string_view stem) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!IsTemporaryOf(name, stem))
            continue;
        const std::string path = entry->path().string();
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && SameFile(descriptor, path))
            ::unlink(path.c_str());
        ::close(descriptor);
    }
}

// A new file, locked; -1 when the name is taken, or when another save removed the file before the lock
// was held.
int CreateLocked(const std::string& path) {
    constexpr mode_t Everyone = 0666; // less the user's mask, as for any new file
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, Everyone);
    if (descriptor < 0) {
        if (errno == EEXIST)
            return -1;
        throw Error::System(errno);
    }
    const int locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    if (locked == 0 ? SameFile(descriptor, path) : errno != EWOULDBLOCK)
        return descriptor; // a system without locks keeps leftovers, as it always has
    ::close(descriptor);
    return -1;
}

// A stream of its own over the descriptor, which stays open.
std::FILE* OpenDescriptor(int descriptor) {
    const int own = ::dup(descriptor);
    std::FILE* file = own < 0 ? nullptr : ::fdopen(own, "wb");
    if (!file) {
        const int error = errno;
        if (own >= 0)
            ::close(own);
        throw Error::System(error);
    }
    return file;
}

// Waits until the file or folder is on the disk as it stands.
void SyncEntry(const std::string& path, int openFlags) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | openFlags);
    if (descriptor < 0)
        throw Error::System(errno);
    const int synced = ::fsync(descriptor);
    const int error = errno;
    ::close(descriptor);
    if (synced != 0)
        throw Error::System(error);
}

} // namespace

void FlushFolderOf(std::string_view path) {
    fs::path entry(path);
    if (!entry.has_filename()) // a folder's name ends in a separator
        entry = entry.parent_path();
    const fs::path folder = entry.has_parent_path() ? entry.parent_path() : fs::path(".");
    BeginFileOperation(FileOperation::FlushFolder, folder.string());
    SyncEntry(folder.string(), O_DIRECTORY);
}

void FlushFile(std::string_view path) {
    const std::string resolved = ResolvePath(path);
    BeginFileOperation(FileOperation::Sync, resolved);
    SyncEntry(resolved, 0);
    // As after a save: a folder that cannot be flushed only makes the entry less sure to stay.
    CarryOn([&] { FlushFolderOf(resolved); });
}

FileReader::FileReader(std::string_view path, LetterCase nameCase) : mPath(ResolvePath(path, nameCase)) {
    BeginFileOperation(FileOperation::OpenToRead, mPath);
    RequirePlainOrMissing(mPath);
    mFile.reset(Open(mPath, "rb"));
}

void FileReader::Refill() {
    if (std::feof(mFile.get()))
        return;
    BeginFileOperation(FileOperation::Read, mPath);
    if (!mBuffer)
        mBuffer = std::make_unique_for_overwrite<char[]>(ReadSize);
    const size_t count = std::fread(mBuffer.get(), 1, ReadSize, mFile.get());
    if (std::ferror(mFile.get()))
        throw Error::System(errno);
    mUnread = {mBuffer.get(), count};
}

std::string FileReader::ReadRest(size_t limit) {
    std::string content;
    std::error_code error;
    if (const std::uintmax_t size = fs::file_size(mPath, error); !error) {
        content.reserve(std::min<std::uintmax_t>(size, limit));
        // The text of a large table then faults in once for each 2 MB rather than for each 4 KB.
        AdviseLargePages(content.data(), content.capacity());
    }
    while (content.size() < limit && !Peek().empty()) {
        const std::string_view bytes = mUnread.substr(0, limit - content.size());
        content += bytes;
        Consume(bytes.size());
    }
    return content;
}

FileWriter::FileWriter(std::string_view path, LetterCase nameCase)
    : mPath(ResolvePath(path, nameCase)), mBuffer(std::make_unique_for_overwrite<char[]>(BufferSize)) {
    BeginFileOperation(FileOperation::OpenToWrite, mPath);
    // The permission bits are asked because the system lets its administrator write anything.
    constexpr fs::perms Writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const fs::file_status status = RequirePlainOrMissing(mPath);
    if (fs::exists(status) && (status.permissions() & Writable) == fs::perms::none)
        throw Error::System(EACCES);
}

void FileWriter::Adopt(std::FILE* file) {
    mFile.reset(file);
    std::setvbuf(file, nullptr, _IONBF, 0);
}

void FileWriter::Put(std::string_view block) {
    if (block.empty())
        return;
    BeginFileOperation(FileOperation::Write, mPath);
    if (std::fwrite(block.data(), 1, block.size(), mFile.get()) != block.size())
        throw Error::System(errno);
    mWritten += block.size();
#ifdef __linux__
    // Only a start: a failure of the disk shows at the flush.
    if (mWritesBehind && mWritten - mOnItsWay >= WriteBehindSize) {
        ::sync_file_range(::fileno(mFile.get()), static_cast<off_t>(mWrittenFrom + mOnItsWay),
                          static_cast<off_t>(mWritten - mOnItsWay), SYNC_FILE_RANGE_WRITE);
        mOnItsWay = mWritten;
    }
#endif
}

void FileWriter::WriteThrough(std::span<const std::string_view> pieces) {
    if (!mFile)
        throw mFailure ? Error::System(mFailure) : Error::BadChannel();
    try {
        Put({mBuffer.get(), mUsed});
        mUsed = 0;
        for (const std::string_view piece : pieces) {
            if (mUsed + piece.size() <= BufferSize) {
                CopyPiece(piece, mBuffer.get() + mUsed);
                mUsed += piece.size();
            } else {
                Put({mBuffer.get(), std::exchange(mUsed, 0)});
                Put(piece);
            }
        }
    } catch (const Error& error) {
        mFailure = error.Number();
        mFile.reset();
        throw;
    }
}

void FileWriter::FlushAndClose(Flush flush) {
    WriteThrough({});
    if (flush == Flush::ToDisk) {
        BeginFileOperation(FileOperation::Sync, mPath);
        if (::fsync(::fileno(mFile.get())) != 0) {
            mFailure = errno;
            mFile.reset();
            throw Error::System(mFailure);
        }
    }
    FileHandle file = std::move(mFile);
    BeginFileOperation(FileOperation::Close, mPath);
    if (std::fclose(file.release()) != 0)
        throw Error::System(errno);
}

FileAppender::FileAppender(std::string_view path, LetterCase nameCase, Flush flushAtClose)
    : FileWriter(path, nameCase) {
    std::error_code ignored;
    mMadeFile = !fs::exists(fs::symlink_status(mPath, ignored));
    Adopt(Open(mPath, "ab"));
    std::error_code unknown;
    mKeptSize = fs::file_size(mPath, unknown); // the largest size when unknown, so that nothing is cut
    if (flushAtClose == Flush::ToDisk && !unknown)
        WriteBehind(mKeptSize);
}

void FileAppender::Close(Flush flush) {
    FlushAndClose(flush);
    // The new file is there by now; a folder that cannot be flushed only makes it less sure to stay.
    if (flush == Flush::ToDisk && std::exchange(mMadeFile, false))
        CarryOn([this] { FlushFolderOf(mPath); });
}

void FileAppender::CutToLastLine() {
    mFile.reset();
    std::error_code error;
    const std::uintmax_t size = fs::file_size(mPath, error);
    if (error || size <= mKeptSize)
        return;
    // When the file cannot be read back, nothing of this appender's is known to be whole.
    std::uint64_t wholeLines = mKeptSize;
    CarryOn([&] { wholeLines = LastLineEnd(mPath, mKeptSize, size); });
    fs::resize_file(mPath, wholeLines, error);
}

std::uint64_t FileAppender::LineEndsAdded() const {
    FileHandle file(Open(mPath, "rb"));
    BeginFileOperation(FileOperation::Read, mPath);
    if (::fseeko(file.get(), static_cast<off_t>(mKeptSize), SEEK_SET) != 0)
        throw Error::System(errno);
    std::string block(ReadSize, '\0');
    std::uint64_t count = 0;
    bool afterCr = false; // the block before ended in a CR
    for (size_t read = ReadSize; read == ReadSize;) {
        BeginFileOperation(FileOperation::Read, mPath);
        read = std::fread(block.data(), 1, ReadSize, file.get());
        if (std::ferror(file.get()))
            throw Error::System(errno);
        const std::string_view bytes(block.data(), read);
        count += static_cast<std::uint64_t>(afterCr && bytes.starts_with('\n'));
        for (size_t at = bytes.find("\r\n"); at != std::string_view::npos; at = bytes.find("\r\n", at + 2))
            ++count;
        afterCr = bytes.ends_with('\r');
    }
    return count;
}

FileAppender::~FileAppender() {
    if (mFile)
        CarryOn([this] { Close(); });
}

FileOverwriter::FileOverwriter(std::string_view path, std::uint64_t offset)
    : FileWriter(path, LetterCase::Ignored) {
    Adopt(Open(mPath, "r+b"));
    if (std::fseek(mFile.get(), static_cast<long>(offset), SEEK_SET) != 0)
        throw Error::System(errno);
}

FileSaver::FileSaver(std::string_view path, LetterCase nameCase, Flush flush)
    : FileWriter(path, nameCase), mFlush(flush) {
    if (mPath.empty())
        throw Error::System(ENOENT);
    const fs::path target = FollowLinks(mPath);
    mPath = target.string();
    std::error_code ignored;
    const fs::file_status status = fs::status(target, ignored);
    if (fs::exists(status))
        std::fclose(Open(mPath, "r+b")); // renaming would not ask whether this user may write the file

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string stem = TemporaryStem(target.filename().string());
    RemoveLeftovers(folder, stem);
    for (int attempt = 0; mLock < 0; ++attempt) {
        mTemporary = (folder / Concat(stem, attempt, TemporaryEnd)).string();
        mLock = CreateLocked(mTemporary);
    }
    try {
        Adopt(OpenDescriptor(mLock));
    } catch (const Error&) {
        ::unlink(mTemporary.c_str());
        ::close(mLock);
        throw;
    }
    if (flush == Flush::ToDisk)
        WriteBehind();
    if (fs::exists(status))
        fs::permissions(mTemporary, status.permissions(), ignored);
}

FileSaver::~FileSaver() {
    mFile.reset();
    if (!mTemporary.empty())
        std::remove(mTemporary.c_str());
    if (mLock >= 0)
        ::close(mLock);
}

void FileSaver::Commit() {
    FlushAndClose(mFlush);
    BeginFileOperation(FileOperation::Rename, mPath);
    std::error_code error;
    fs::rename(mTemporary, mPath, error);
    if (error)
        throw Error::System(error.value());
    mTemporary.clear();
    // The new file is in place by now; a folder that cannot be flushed only makes it less sure to stay.
    if (mFlush == Flush::ToDisk)
        CarryOn([this] { FlushFolderOf(mPath); });
}

} // namespace platform
