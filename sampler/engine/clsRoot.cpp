#include "sampler/engine/clsRoot.h"

#include "kit/base/clsFile.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/ScopedValue.h"
#include "platform/base/Text.h"

namespace sampler {

using namespace platform;

namespace {

constexpr std::int64_t LinesPerProgress = 100;

} // namespace

bool clsRoot::Modulate() {
    if (mModulo == 0) {
        constexpr std::string_view Refusal = "File-split aborted: Specify a modulus operator";
        constexpr std::string_view Advice =
            " would produce an output of every Xth line starting from the source file at Residue";
        mHost.ShowBox({Concat(Refusal, CrLf, CrLf, "Moduls X", Advice)});
        Response(Concat(Refusal, ": 'Moduls X'", Advice));
        return false;
    }
    if (mFileSpec.empty() || mSplitting || IsSameFile(mFileSpec, OutputFileSpec()))
        return false;

    const ScopedValue splitting(mSplitting, true);
    try {
        Progress(Concat("Processing input file to a ", mResidue, '/', mModulo, " split..."));
        WriteSample();
        OutputWritten(std::string(FileNameOf(mWrittenFileSpec)));
        DataFolderSet(mFilePath);
    } catch (const std::exception& cause) {
        throw platform::Error::From(cause, "Error in clsRoot.Modulate: ");
    }
    return true;
}

void clsRoot::SetResidue(std::int32_t residue) {
    mResidue = residue;
    ResidueSet(residue);
}

void clsRoot::SetModulo(std::int32_t modulo) {
    mModulo = modulo;
    ModulusSet(modulo);
}

void clsRoot::SetFilePath(const std::string& folder) {
    mFilePath = folder;
    DataFolderSet(folder);
}

void clsRoot::SetFileSpec(const std::string& fileSpec) {
    mFileSpec = fileSpec;
    InputSelected(fileSpec);
}

std::string clsRoot::FileName() const {
    return std::string(BaseNameOf(mFileSpec));
}

std::string clsRoot::FileExtent() const {
    return std::string(ExtensionOf(mFileSpec));
}

std::string clsRoot::FileNamedExtent() const {
    return std::string(FileNameOf(mFileSpec));
}

std::string clsRoot::OutputFileSpec() const {
    if (mModulo == 0)
        return {};
    return JoinPath(mFilePath, Concat(FileName(), ".Res", mResidue, ".Mod", mModulo, '.', FileExtent()));
}

void clsRoot::WriteSample() {
    kit::clsFile file(mHost, kit::FileProfile::Strict);
    file.OpenForRead(mFileSpec);
    // A finished sample is on the disk, and so is a new one's entry in its folder.
    file.OpenForWrite(OutputFileSpec(), Flush::ToDisk);
    for (std::int32_t skipped = 0; skipped < mResidue && !file.Eof(); ++skipped)
        file.SkipLine();
    std::int64_t read = 0;
    try {
        CopyLines(file, read);
        file.CloseFileRead();
        // Lines are buffered, so a full disk may show only now. It reads the same as when it shows earlier.
        if (!file.CloseFileWrite())
            throw platform::Error::From(file.Failure(), "Error in clsFile.WriteLine: ");
    } catch (const std::exception&) {
        // The last count told was of lines given to the file, some of which a full disk may have taken back.
        if (read >= LinesPerProgress)
            CarryOn([&] { TellCount(file, read); });
        throw;
    }
    mWrittenFileSpec = file.FileSpec();
}

void clsRoot::CopyLines(kit::clsFile& file, std::int64_t& read) {
    while (!file.Eof()) {
        // A modulus typed during the split applies to the lines still to come.
        if (read % mModulo == 0)
            file.CopyLine();
        else
            file.SkipLine();
        if (++read % LinesPerProgress == 0) {
            TellCount(file, read);
            mHost.RunMessages();
        }
    }
}

void clsRoot::TellCount(const kit::clsFile& file, std::int64_t read) {
    Progress(Concat("Lines read: ", read, " Lines written: ", file.LinesWritten()));
}

} // namespace sampler
