#include "kit/base/clsFile.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"

namespace kit {

using namespace platform;

namespace {

std::string_view NextPiece(FileReader& reader) {
    const std::string_view bytes = reader.Peek();
    if (bytes.starts_with('\r')) {
        reader.Consume(1);
        if (reader.Peek().starts_with('\n'))
            reader.Consume(1);
        return {};
    }
    const std::string_view piece = bytes.substr(0, bytes.find('\r'));
    reader.Consume(piece.size());
    return piece;
}

} // namespace

clsFile::clsFile(const Host& host, FileProfile profile, LetterCase nameCase)
    : mProgramFolder(host.ProgramFolder()), mProfile(profile), mNameCase(nameCase) {}

std::string clsFile::Path() const {
    const bool withSeparator = !IsStrict() && HasFolder(mFileSpec);
    return mFileSpec.substr(0, FolderOf(mFileSpec).size() + (withSeparator ? 1 : 0));
}

void clsFile::SetFileSpec(std::string_view fileSpec) {
    if (IsStrict() || !fileSpec.empty())
        mFileSpec = HasFolder(fileSpec) ? std::string(fileSpec) : JoinPath(mProgramFolder, fileSpec);
}

std::string clsFile::Name() const {
    return std::string(BaseNameOf(mFileSpec));
}

std::string clsFile::NamedExtent() const {
    return std::string(FileNameOf(mFileSpec));
}

std::string clsFile::Extent() const {
    return std::string(ExtensionOf(mFileSpec));
}

void clsFile::WriteLine(std::string_view buffer) {
    WritePiece(buffer);
    WritePiece(CrLf);
    ++mLinesWritten;
}

std::string clsFile::ReadLine() {
    std::string line;
    for (std::string_view piece = ReadPiece(); !piece.empty(); piece = ReadPiece())
        line += piece;
    return line;
}

void clsFile::SkipLine() {
    while (!ReadPiece().empty()) {
    }
}

void clsFile::CopyLine() {
    try {
        for (std::string_view piece = ReadPiece(); !piece.empty(); piece = ReadPiece())
            WritePiece(piece);
    } catch (const Error&) {
        // The lines before this one are kept, and the part of it that was copied goes.
        if (mWriter) {
            CarryOn([this] { mWriter->Close(); });
            CutToLastLine();
            mWriter.reset();
        }
        throw;
    }
    WritePiece(CrLf);
    ++mLinesWritten;
}

std::string clsFile::ReadAll(std::string_view fileSpec, size_t limit) {
    Apply(fileSpec, false);
    try {
        return FileReader(mFileSpec, mNameCase).ReadRest(limit);
    } catch (const std::exception& cause) {
        throw Described(cause, "ReadAll");
    }
}

void clsFile::ReadAll(const std::function<void(std::string_view)>& take) {
    Apply({}, false);
    try {
        FileReader reader(mFileSpec, mNameCase);
        for (std::string_view piece = reader.Peek(); !piece.empty(); piece = reader.Peek()) {
            take(piece);
            reader.Consume(piece.size());
        }
    } catch (const std::exception& cause) {
        throw Described(cause, "ReadAll");
    }
}

bool clsFile::Save(std::string_view buffer, std::string_view fileSpec, bool useAppend, Flush flush) {
    Apply(fileSpec, !IsStrict());
    if (mFileSpec.empty())
        return false;
    try {
        SaveFile(mFileSpec, {buffer, CrLf}, useAppend ? SaveMode::Append : SaveMode::Replace, mNameCase,
                 flush);
        return true;
    } catch (const std::exception& cause) {
        return Fail(cause, "Save");
    }
}

bool clsFile::FileExists(std::string_view fileSpec) {
    const std::string asPassed(fileSpec.empty() ? mFileSpec : fileSpec);
    Apply(fileSpec, true);
    if (IsStrict())
        return CarryOn([this] { const FileReader opened(mFileSpec, mNameCase); });
    return PathExists(asPassed, mNameCase);
}

bool clsFile::FolderExists(std::string_view folderPath) const {
    return PathExists(folderPath);
}

bool clsFile::Eof() {
    bool atEnd = false;
    CarryOn([&] { atEnd = mReader && mReader->Peek().empty(); });
    return atEnd;
}

bool clsFile::CloseFileWrite() {
    bool complete = true;
    try {
        if (mWriter)
            mWriter->Close(mWriterFlush);
    } catch (const std::exception& cause) {
        CutToLastLine();
        mFailure = Error::From(cause);
        complete = false;
    }
    mWriter.reset();
    return complete;
}

bool clsFile::OpenForRead(std::string_view fileSpec) {
    Apply(fileSpec, !IsStrict());
    if (mFileSpec.empty() || mReader)
        return false;
    try {
        mReader.emplace(mFileSpec, mNameCase);
        return true;
    } catch (const std::exception& cause) {
        return Fail(cause, "OpenForRead");
    }
}

bool clsFile::OpenForWrite(std::string_view fileSpec, Flush flush) {
    Apply(fileSpec, true);
    if (mFileSpec.empty() || mWriter)
        return false;
    try {
        mWriter.emplace(mFileSpec, mNameCase, flush);
        mWriterFlush = flush;
        mLinesWritten = 0;
        return true;
    } catch (const std::exception& cause) {
        return Fail(cause, "OpenForWrite");
    }
}

std::uint64_t clsFile::Size() const {
    std::uint64_t size = 0;
    CarryOn([&] { size = FileSize(mFileSpec, mNameCase); });
    return size;
}

// The next bytes of the line under way, valid until the next read; none once its end has been passed.
std::string_view clsFile::ReadPiece() {
    if (mFileSpec.empty())
        return {};
    try {
        if (!mReader)
            OpenForRead();
        if (!mReader)
            throw Error::BadChannel();
        return NextPiece(*mReader);
    } catch (const std::exception& cause) {
        throw Error::From(cause, IsStrict() ? "clsFile.ReadLine: " : "ReadLine: ", " File: " + mFileSpec);
    }
}

void clsFile::WritePiece(std::string_view bytes) {
    try {
        if (!mWriter)
            OpenForWrite();
        if (!mWriter)
            throw Error::BadChannel();
        mWriter->Write(bytes);
    } catch (const std::exception& cause) {
        if (mWriter)
            CutToLastLine();
        throw IsStrict() ? Error::From(cause, "Error in clsFile.WriteLine: ") : Described(cause, "WriteLine");
    }
}

// The count of lines then comes from what the file kept, since buffered lines may not have reached it.
void clsFile::CutToLastLine() {
    mWriter->CutToLastLine();
    mLinesWritten = 0;
    CarryOn([this] { mLinesWritten = mWriter->LineEndsAdded(); });
}

void clsFile::Apply(std::string_view fileSpec, bool placed) {
    if (fileSpec.empty())
        return;
    if (placed)
        SetFileSpec(fileSpec);
    else
        mFileSpec = fileSpec;
}

Error clsFile::Described(const std::exception& cause, std::string_view member) const {
    return Error::From(cause, Concat(IsStrict() ? "Error in clsFile." : "", member, ": "),
                       " File: " + mFileSpec);
}

bool clsFile::Fail(const std::exception& cause, std::string_view member) {
    mFailure = Error::From(cause);
    if (IsStrict())
        throw Described(cause, member);
    return false;
}

} // namespace kit
