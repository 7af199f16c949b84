#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "tests/support/TempFolder.h"

namespace support {

// A screen of its own with a window manager, on which the built programs run from a temporary program
// folder and get real keys and clicks. Whatever does not happen in time throws; whatever still runs at the
// end is killed.
class Desktop {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    void Start(const std::string& program);

    // Waits until a window whose title fits the regular expression has the keyboard and its program is
    // idle. Gives that program's process, also when another program started it.
    pid_t AwaitWindow(const std::string& title);

    // Waits until that program has handled all the input sent so far and has nothing more to do.
    void AwaitIdle();

    // Waits for the process to end; a signal counts as 128 and its number.
    int ExitStatus(pid_t process);

    void Await(const std::string& what, const std::function<bool()>& condition) const;

    // Keys are named as xdotool names them: "ctrl+a", "Return".
    void Press(const std::vector<std::string>& keys);
    void Type(const std::string& text);

    // Types over the command line and presses Enter, and waits until the command has run.
    void Enter(const std::string& line);

    // At a position in pixels within the window that has the keyboard.
    void Click(int x, int y);

    TempFolder Folder;

private:
    pid_t Spawn(const std::vector<std::string>& command, const std::string& outputFile);
    std::string Output(const std::vector<std::string>& command);
    void KillAll();

    TempFolder mHome;
    std::string mDisplay;
    std::vector<pid_t> mRunning;
    pid_t mActive = 0;
};

} // namespace support
