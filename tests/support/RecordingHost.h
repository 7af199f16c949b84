#pragma once

#include <deque>
#include <functional>
#include <map>

#include "kit/base/Dialogs.h"
#include "platform/base/Host.h"
#include "tests/support/TempFolder.h"

namespace support {

// The desktop of a test: it records what it is asked, and has a temporary program folder with an empty
// Data folder and a pinned random generator. A question or a dialog with no answer queued fails the test.
class RecordingHost : public platform::Host, public kit::Dialogs {
public:
    RecordingHost();

    // Runs `action` when messages are let run for the n-th time from now, as if it were typed then.
    void AtPump(long nth, std::function<void()> action);

    // The texts of the boxes shown since the last call.
    std::vector<std::string> TakeBoxes();

    platform::Answer ShowBox(const platform::Box& box) override;
    void RunMessages() override;
    void Beep() override { ++Beeps; }
    platform::Pointer CurrentPointer() const override;
    void SetPointer(platform::Pointer pointer) override { Pointers.push_back(pointer); }
    bool ShellOpen(const std::string& target, const std::vector<std::string>& arguments) override;
    std::string ProgramFolder() const override { return Folder.Path(); }
    std::string CommandLine() const override { return Arguments; }

    std::optional<kit::SetupValues> Setup(const kit::SetupValues& current) override;
    std::optional<std::string> LocateFolder(const std::string& title) override;
    std::optional<std::string> LocateFile(const std::string& title, const std::string& initialPath) override;

    TempFolder Folder;
    std::string Arguments;
    std::deque<platform::Answer> Answers;
    std::deque<std::optional<std::string>> DialogChoices; // a path; none cancels

    std::vector<platform::Box> Boxes;
    std::vector<std::vector<std::string>> DialogsShown; // the dialog's name, then what it was given
    std::vector<std::vector<std::string>> Opened;       // the target, then its arguments
    std::vector<platform::Pointer> Pointers;
    long Pumps = 0;
    int Beeps = 0;

private:
    std::optional<std::string> Choose(std::vector<std::string> dialog);

    std::multimap<long, std::function<void()>> mActions;
};

} // namespace support
