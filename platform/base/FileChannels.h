#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/NameIndex.h"

// Buffered, streaming access to one file each. Paths are resolved as in Paths.h; every failure is an
// Error with the system's number and description.
namespace platform {

// Whether a writer waits, at its close, until what it wrote is on the disk, so that it survives a power loss.
// Saves that replace a file do, unless they come many times a second, as the clustering's checkpoints do;
// appends only where they hold what a person typed.
enum class Flush { No, ToDisk };

// Puts the entry of `path` in the folder that holds it on the disk, so that a file or folder that was made
// or renamed there stays after a power loss. A name without a folder is in the current one. Throws Error.
void FlushFolderOf(std::string_view path);

// Puts what a file holds on the disk, and then its entry in its folder, after writes that did not wait for
// the disk: for a file whose last write ended a piece of work. Throws Error when the file cannot be flushed.
void FlushFile(std::string_view path);

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

class FileReader {
public:
    explicit FileReader(std::string_view path, LetterCase nameCase = LetterCase::Ignored);

    // The next unread bytes, none only at the end of the file. Valid until the next Peek.
    std::string_view Peek() {
        if (mUnread.empty())
            Refill();
        return mUnread;
    }

    // Marks so many of the peeked bytes as read.
    void Consume(size_t count) { mUnread.remove_prefix(count); }

    // All that is unread, up to `limit` bytes.
    std::string ReadRest(size_t limit = std::string::npos);

private:
    void Refill();

    std::string mPath;
    FileHandle mFile;
    std::unique_ptr<char[]> mBuffer;
    std::string_view mUnread;
};

// What the writers below share. Once a write has failed, every further one fails, so that a file
// never goes on after a gap.
class FileWriter {
public:
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // The pieces one after another. A line of several pieces is written as they stand, with no text made
    // of them first. Each piece is copied by code of its own, rather than in a loop over them, so that the
    // size of a constant piece is known where it is copied.
    template <typename... Pieces>
    void Write(const Pieces&... pieces) {
        const size_t size = (size_t{0} + ... + std::string_view(pieces).size());
        if (!mFile || mUsed + size > BufferSize)
            return WriteThrough(std::array<std::string_view, sizeof...(Pieces)>{std::string_view(pieces)...});
        char* end = mBuffer.get() + mUsed;
        ((end = CopyPiece(std::string_view(pieces), end)), ...);
        mUsed += size;
    }

protected:
    static constexpr size_t BufferSize = 128 * 1024;

    // A piece is mostly a few bytes, for which a call to copy them costs more than the copy. Two moves
    // that overlap in the middle cover every length between one move's width and twice that.
    static char* CopyPiece(std::string_view piece, char* to) {
        const char* from = piece.data();
        const size_t size = piece.size();
        if (size > 16) {
            std::memcpy(to, from, size);
        } else if (size >= 8) {
            CopyOverlapping<std::uint64_t>(from, size, to);
        } else if (size >= 4) {
            CopyOverlapping<std::uint32_t>(from, size, to);
        } else if (size > 0) {
            to[0] = from[0];
            to[size / 2] = from[size / 2];
            to[size - 1] = from[size - 1];
        }
        return to + size;
    }

    template <typename Word>
    static void CopyOverlapping(const char* from, size_t size, char* to) {
        Word first;
        Word last;
        std::memcpy(&first, from, sizeof first);
        std::memcpy(&last, from + size - sizeof last, sizeof last);
        std::memcpy(to, &first, sizeof first);
        std::memcpy(to + size - sizeof last, &last, sizeof last);
    }

    // Refuses a target that is read-only or no plain file.
    FileWriter(std::string_view path, LetterCase nameCase);
    ~FileWriter() = default;

    void Adopt(std::FILE* file);
    void FlushAndClose(Flush flush = Flush::No);

    // Starts putting what has reached the file on the disk every few MB, without waiting for it, so that a
    // flush at the close waits for little more than the last of it. `from` is where the first byte written
    // goes in the file.
    void WriteBehind(std::uint64_t from = 0) {
        mWritesBehind = true;
        mWrittenFrom = from;
    }

    std::string mPath;
    FileHandle mFile;

private:
    // Empties the buffer into the file first.
    void WriteThrough(std::span<const std::string_view> pieces);
    void Put(std::string_view block);

    std::unique_ptr<char[]> mBuffer;
    size_t mUsed = 0;
    int mFailure = 0;
    bool mWritesBehind = false;
    std::uint64_t mWrittenFrom = 0;
    std::uint64_t mWritten = 0;  // what has reached the file
    std::uint64_t mOnItsWay = 0; // of that, what has been sent on to the disk
};

// Adds to the end of a file, which is created when missing. One that is to be flushed at its close sends
// what it writes on to the disk as it goes.
class FileAppender : public FileWriter {
public:
    explicit FileAppender(std::string_view path, LetterCase nameCase = LetterCase::Ignored,
                          Flush flushAtClose = Flush::No);
    ~FileAppender();

    // Throws when anything that was written did not reach the file. Flushed, a file that the appender made
    // is on the disk with its folder.
    void Close(Flush flush = Flush::No);

    // After a failure: cuts what this appender added back to just after its last CR LF, so that the file
    // ends in a whole line. What the file held before is kept. Never throws.
    void CutToLastLine();

    // How many CR LF the part of the file that this appender added holds now, read back from the file.
    std::uint64_t LineEndsAdded() const;

private:
    std::uint64_t mKeptSize = 0;
    bool mMadeFile = false;
};

// Writes over a file from `offset` on, and past its end if need be.
class FileOverwriter : public FileWriter {
public:
    FileOverwriter(std::string_view path, std::uint64_t offset);

    // Throws when anything that was written did not reach the file.
    void Close() { FlushAndClose(); }
};

// Replaces a file whole. The content goes to a temporary file beside it, and only Commit puts that in the
// target's place, keeping the target's permissions and links to it; until then the target is untouched.
// Flushed, Commit puts the content on the disk before the rename and the folder after it, so that the target
// is the old file or the new one whole after a power loss too.
//
// The temporary file is hidden and named after the target, ".Notes.txt.saving-0.tmp", and locked while it
// is written. One that a killed program left is unlocked, and the next save of the same target removes it.
class FileSaver : public FileWriter {
public:
    explicit FileSaver(std::string_view path, LetterCase nameCase = LetterCase::Ignored,
                       Flush flush = Flush::ToDisk);
    ~FileSaver();

    void Commit();

private:
    Flush mFlush;
    std::string mTemporary;
    int mLock = -1; // the temporary file's own descriptor, which holds the lock until the rename
};

} // namespace platform
