#include "platform/base/FileChannels.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/base/Error.h"
#include "platform/base/FileOperation.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr size_t ReadSize = 128 * 1024;
constexpr int MostLinks = 40;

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

} // namespace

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
    if (const std::uintmax_t size = fs::file_size(mPath, error); !error)
        content.reserve(std::min<std::uintmax_t>(size, limit));
    while (content.size() < limit && !Peek().empty()) {
        const std::string_view bytes = mUnread.substr(0, limit - content.size());
        content += bytes;
        Consume(bytes.size());
    }
    return content;
}

FileWriter::FileWriter(std::string_view path, LetterCase nameCase) : mPath(ResolvePath(path, nameCase)) {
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

void FileWriter::WriteThrough(std::string_view bytes) {
    if (!mFile)
        throw mFailure ? Error::System(mFailure) : Error::BadChannel();
    const auto put = [this](std::string_view block) {
        if (block.empty())
            return;
        BeginFileOperation(FileOperation::Write, mPath);
        if (std::fwrite(block.data(), 1, block.size(), mFile.get()) != block.size())
            throw Error::System(errno);
    };
    try {
        put(mBuffer);
        mBuffer.clear();
        if (bytes.size() < BufferSize)
            mBuffer = bytes;
        else
            put(bytes);
    } catch (const Error& error) {
        mFailure = error.Number();
        mFile.reset();
        throw;
    }
}

void FileWriter::FlushAndClose() {
    WriteThrough({});
    FileHandle file = std::move(mFile);
    BeginFileOperation(FileOperation::Close, mPath);
    if (std::fclose(file.release()) != 0)
        throw Error::System(errno);
}

FileAppender::FileAppender(std::string_view path, LetterCase nameCase) : FileWriter(path, nameCase) {
    Adopt(Open(mPath, "ab"));
    std::error_code unknown;
    mKeptSize = fs::file_size(mPath, unknown); // the largest size when unknown, so that nothing is cut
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

FileSaver::FileSaver(std::string_view path, LetterCase nameCase) : FileWriter(path, nameCase) {
    if (mPath.empty())
        throw Error::System(ENOENT);
    const fs::path target = FollowLinks(mPath);
    mPath = target.string();
    std::error_code ignored;
    const fs::file_status status = fs::status(target, ignored);
    if (fs::exists(status))
        std::fclose(Open(mPath, "r+b")); // renaming would not ask whether this user may write the file

    for (int attempt = 0; !mFile; ++attempt) {
        mTemporary = (target.parent_path() / Concat(".saving-", attempt, ".tmp")).string();
        if (std::FILE* file = std::fopen(mTemporary.c_str(), "wbx"))
            Adopt(file);
        else if (errno != EEXIST)
            throw Error::System(errno);
    }
    if (fs::exists(status))
        fs::permissions(mTemporary, status.permissions(), ignored);
}

FileSaver::~FileSaver() {
    mFile.reset();
    if (!mTemporary.empty())
        std::remove(mTemporary.c_str());
}

void FileSaver::Commit() {
    FlushAndClose();
    BeginFileOperation(FileOperation::Rename, mPath);
    std::error_code error;
    fs::rename(mTemporary, mPath, error);
    if (error)
        throw Error::System(error.value());
    mTemporary.clear();
}

} // namespace platform
