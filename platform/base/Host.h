#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Random.h"

namespace platform {

enum class Icon { None, Information, Question, Warning, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };
enum class Pointer { Default, Hourglass, ArrowHourglass, Cross };

// A modal message box. Its text is plain, with CR LF line ends.
struct Box {
    std::string Text;
    Icon Symbol = Icon::None;
    Buttons Choices = Buttons::Ok;
    std::optional<std::string> Title; // none: the program's title
    std::optional<Answer> Default;    // none: the first button
    bool RightAligned = false;
};

// All that an engine may ask of the desktop. It outlives the windows and engines that are given it.
class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    // Any command, or a close, may run before these two return. RunMessages is cheap enough for every step
    // of a loop, because it really lets messages run only every few milliseconds.
    virtual Answer ShowBox(const Box& box) = 0;
    virtual void RunMessages() = 0;

    virtual void Beep() = 0;
    virtual Pointer CurrentPointer() const = 0;
    virtual void SetPointer(Pointer pointer) = 0;

    // Starts an executable file with the arguments, or has the desktop open anything else; false when
    // nothing could be started. No shell sees the texts.
    virtual bool ShellOpen(const std::string& target, const std::vector<std::string>& arguments) = 0;

    // The folder of the running program's file; it ends in a separator only at a root.
    virtual std::string ProgramFolder() const = 0;

    // The program's arguments, joined by blanks.
    virtual std::string CommandLine() const = 0;

    Random& Generator() { return mGenerator; }

private:
    Random mGenerator;
};

// Shows a pointer shape until the end of the scope, then the one that was shown before.
class ScopedPointer {
public:
    ScopedPointer(Host& host, Pointer pointer) : mHost(host), mBefore(host.CurrentPointer()) {
        mHost.SetPointer(pointer);
    }
    ~ScopedPointer() { mHost.SetPointer(mBefore); }
    ScopedPointer(const ScopedPointer&) = delete;
    ScopedPointer& operator=(const ScopedPointer&) = delete;

private:
    Host& mHost;
    Pointer mBefore;
};

} // namespace platform
