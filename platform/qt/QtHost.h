#pragma once

#include <cstdint>

#include "platform/base/Host.h"

namespace platform {

// The real desktop. It needs a running QApplication.
class QtHost : public Host {
public:
    QtHost(std::string title, std::string programFolder, std::string commandLine = {});

    Answer ShowBox(const Box& box) override;
    void RunMessages() override;
    void Beep() override;
    Pointer CurrentPointer() const override { return mPointer; }
    void SetPointer(Pointer pointer) override;
    bool ShellOpen(const std::string& target, const std::vector<std::string>& arguments) override;
    std::string ProgramFolder() const override { return mProgramFolder; }
    std::string CommandLine() const override { return mCommandLine; }

private:
    static constexpr std::uint32_t MillisecondsBetweenRuns = 10;
    static constexpr int MostAsksPerLook = 32;

    std::string mTitle;
    std::string mProgramFolder;
    std::string mCommandLine;
    Pointer mPointer = Pointer::Default;
    std::uint32_t mLastRun = 0;  // when messages last ran, by the coarse clock
    std::uint32_t mLastLook = 0; // when the clock was last read
    int mAsksPerLook = 1;
    int mAsksUntilLook = 1;
};

} // namespace platform
