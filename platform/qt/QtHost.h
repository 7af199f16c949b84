/*
 * Fits the Host interface to a Qt desktop. The inline getters answer from members alone, without
 * asking the toolkit or the system.
 */
#pragma once

#include <chrono>

#include "platform/base/Host.h"
#include "platform/base/Pace.h"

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
    static constexpr std::chrono::milliseconds TimeBetweenRuns{10};

    std::string mTitle;
    std::string mProgramFolder;
    std::string mCommandLine;
    // CurrentPointer returns this field, so a cursor changed by other means than this object does
    // not show up there.
    Pointer mPointer = Pointer::Default;
    Pace mPace{TimeBetweenRuns};
};

} // namespace platform
