#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Error.h"
#include "platform/base/FileChannels.h"
#include "platform/base/Host.h"

namespace kit {

// Strict: failed opens and saves throw. Lenient: they answer false, Path keeps its last separator, an
// empty name is ignored, every name but ReadAll's is placed, and a folder counts as an existing file.
enum class FileProfile { Strict, Lenient };

// One text file, for the length of one routine: read or saved whole, or line by line through a read and a
// write channel. A channel opens on first use and stays on its file whatever FileSpec later becomes.
//
// A name without a folder is "placed" in the program folder by SetFileSpec, FileExists and the write
// channel. A member's name argument first becomes FileSpec, unless it is empty. ReadAll, ReadLine and
// WriteLine throw platform::Error in both profiles, with the member's name in the description.
class clsFile {
public:
    clsFile(const platform::Host& host, FileProfile profile,
            platform::LetterCase nameCase = platform::LetterCase::Ignored);

    std::string Path() const;
    const std::string& FileSpec() const { return mFileSpec; }
    void SetFileSpec(std::string_view fileSpec);
    std::string Name() const;
    std::string NamedExtent() const;

    // Appends the text and CR LF. Lines are buffered: only CloseFileWrite tells that all of them arrived.
    // When a line cannot be written, the file is cut back to its last whole line.
    void WriteLine(std::string_view buffer);

    // A line ends at CR LF or a lone CR; a lone LF is part of it. Empty at the end of the file.
    std::string ReadLine();

    // ReadLine with its result dropped, and with its result given to WriteLine, without ever holding the
    // line: a file without a CR is one line, however large it is.
    void SkipLine();
    void CopyLine();

    // Of a file longer than `limit` bytes only so many are read.
    std::string ReadAll(std::string_view fileSpec = {}, size_t limit = std::string::npos);

    // The same for FileSpec a piece at a time, for a file too large to hold twice. A piece is valid only
    // during its call; the pieces end where they happen to, also inside a line.
    void ReadAll(const std::function<void(std::string_view)>& take);

    // Writes the text and one CR LF. When it fails, the file is as it was before.
    bool Save(std::string_view buffer, std::string_view fileSpec = {}, bool useAppend = false,
              platform::Flush flush = platform::Flush::ToDisk);

    bool FileExists(std::string_view fileSpec = {});
    bool FolderExists(std::string_view folderPath) const;

    // Whether an open read channel is at its end. (The C library has taken the name EOF.)
    bool Eof();

    std::string Extent() const;
    void CloseFileRead() { mReader.reset(); }

    // False when written lines were lost; Failure then tells why.
    [[nodiscard]] bool CloseFileWrite();

    // True only when this call opened the channel. The write channel always appends. Flushed, its lines are
    // on the disk when it closes, and so is the file's entry in its folder when the channel made the file.
    bool OpenForRead(std::string_view fileSpec = {});
    bool OpenForWrite(std::string_view fileSpec = {}, platform::Flush flush = platform::Flush::No);
    std::uint64_t Size() const;
    bool OpenForAppend(std::string_view fileSpec = {}) { return OpenForWrite(fileSpec); }

    // The lines that the write channel has added to its file since it was opened: those written, and after a
    // failure the whole lines that the file kept of them.
    std::uint64_t LinesWritten() const { return mLinesWritten; }

    // The system's reason for the last failed open, save or close.
    const platform::Error& Failure() const { return mFailure; }

private:
    bool IsStrict() const { return mProfile == FileProfile::Strict; }
    std::string_view ReadPiece();
    void WritePiece(std::string_view bytes);
    void CutToLastLine();
    void Apply(std::string_view fileSpec, bool placed);
    platform::Error Described(const std::exception& cause, std::string_view member) const;
    bool Fail(const std::exception& cause, std::string_view member);

    std::string mProgramFolder;
    FileProfile mProfile;
    platform::LetterCase mNameCase;
    std::string mFileSpec;
    std::optional<platform::FileReader> mReader;
    std::optional<platform::FileAppender> mWriter;
    platform::Flush mWriterFlush = platform::Flush::No;
    std::uint64_t mLinesWritten = 0;
    platform::Error mFailure = platform::Error::BadChannel();
};

} // namespace kit
