#pragma once

#include <cstdint>
#include <string>

#include "kit/base/Dialogs.h"
#include "platform/base/Event.h"
#include "platform/base/Host.h"

namespace kit {
class clsCommand;
class clsFile;
} // namespace kit

namespace sampler {

// The line sampler's engine. It runs typed commands, and copies every Modulo-th line of the selected file,
// after the first Residue lines, to a sample file in the data folder. Its window owns it and hears of it
// through the events alone. A split lets messages run, so any command may run inside one.
class clsRoot {
public:
    clsRoot(platform::Host& host, kit::Dialogs& dialogs) : mHost(host), mDialogs(dialogs) {}

    // False when the command failed, which a box has then said. An unknown command is no failure.
    bool Interpret(const std::string& commandLine);

    // Only notes the request: a split always runs to its end.
    void Cancel() { mCancelRequested = true; }

    // Appends the sample to OutputFileSpec. False, touching no file, without a modulus or an input, during
    // another split, and when the sample file is the input under another name. A failure throws
    // platform::Error and leaves what had been appended.
    bool Modulate();
    bool IsSplitting() const { return mSplitting; }

    // Each setter raises its event, also when the value stays the same.
    std::int32_t Residue() const { return mResidue; }
    void SetResidue(std::int32_t residue);
    std::int32_t Modulo() const { return mModulo; }
    void SetModulo(std::int32_t modulo);
    const std::string& FilePath() const { return mFilePath; } // the data folder
    void SetFilePath(const std::string& folder);
    const std::string& FileSpec() const { return mFileSpec; } // the input
    void SetFileSpec(const std::string& fileSpec);

    // Of the input "big.log.txt": "big.log", "txt" and "big.log.txt".
    std::string FileName() const;
    std::string FileExtent() const;
    std::string FileNamedExtent() const;

    // Where a split would write now: "big.log.Res0.Mod2.txt" in the data folder. Empty without a modulus.
    std::string OutputFileSpec() const;

    // Where the last split wrote, whatever has been changed since it began.
    const std::string& WrittenFileSpec() const { return mWrittenFileSpec; }

    platform::Event<const std::string&> Response;
    platform::Event<const std::string&> Progress;
    platform::Event<> Error;              // never raised
    platform::Event<bool&> QueryShutdown; // a handler sets the flag to refuse
    platform::Event<> Shutdown;
    platform::Event<const std::string&> DataFolderSet; // also after a split, which changes what it holds
    platform::Event<const std::string&> InputSelected;
    platform::Event<const std::string&> OutputWritten; // the sample file's name without its folder
    platform::Event<std::int32_t> ModulusSet;
    platform::Event<std::int32_t> ResidueSet;

private:
    void Dispatch(const kit::clsCommand& command, const std::string& commandLine);
    void InitializeCommand(const kit::clsCommand& command);
    void SelectCommand(const kit::clsCommand& command);
    void ModulusCommand(const kit::clsCommand& command);
    void ResidueCommand(const kit::clsCommand& command);
    void SplitCommand(const kit::clsCommand& command);
    void SetupCommand(const kit::clsCommand& command);
    void SetCommand(const kit::clsCommand& command);
    void ShellCommand(const kit::clsCommand& command);
    void StopCommand(const kit::clsCommand& command);
    void ExitCommand(const kit::clsCommand& command);
    void HelpCommand(const kit::clsCommand& command);
    void Refuse(const std::string& message);

    void WriteSample();
    void CopyLines(kit::clsFile& file, std::int64_t& read); // counts into `read` as it goes
    void TellCount(const kit::clsFile& file, std::int64_t read);

    platform::Host& mHost;
    kit::Dialogs& mDialogs;
    std::int32_t mResidue = 0;
    std::int32_t mModulo = 0; // 0: none has been set
    bool mCancelRequested = false;
    std::string mFilePath;
    std::string mFileSpec;
    std::string mWrittenFileSpec;
    bool mSplitting = false;
};

} // namespace sampler
