/*
 * Gives tests a private X server with a window manager, starts programs on it and drives them with
 * xdotool. Spawn starts each process, redirects its output into files of the home folder and
 * records it in mRunning; Output builds on it to run a command to its end and read the answer.
 * Slow events are polled through Await, which throws at its deadline. AwaitWindow sets mActive,
 * the process that AwaitIdle, Enter and Click then watch, so it has to come before them and again
 * whenever another program takes over the keyboard.
 */
#include "tests/workbench/Desktop.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/base/Text.h"

namespace support {

using namespace std::chrono_literals;
using platform::Trim;
namespace fs = std::filesystem;

namespace {

// How often each thread of the process has been switched out; none while one of them has work to do.
std::optional<std::string> SleepMark(pid_t process) {
    std::string mark;
    std::error_code gone;
    // When the process is gone, the error code keeps the constructor from throwing and the loop
    // has no rounds. The mark is then empty both times AwaitIdle asks, so an ended program counts
    // as idle.
    for (const auto& thread : fs::directory_iterator(platform::Concat("/proc/", process, "/task"), gone)) {
        std::ifstream status(thread.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("State:\tR") || line.starts_with("State:\tD"))
                return std::nullopt;
            // Fits both the voluntary and the nonvoluntary counter, so a thread that ran at all
            // between two marks makes them differ.
            if (platform::Contains(line, "ctxt_switches"))
                mark += line;
        }
    }
    return mark;
}

} // namespace

Desktop::Desktop() {
    // A program that another one starts detached then becomes our child, so that its status can be read.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    for (const auto& entry : fs::directory_iterator(PROGRAM_FOLDER)) {
        if (entry.is_regular_file())
            fs::copy(entry, Folder.Path());
    }
    Folder.MakeFolder("Data");
    Folder.MakeFolder("Projects");
    mHome.Write("known-leaks", "leak:libfontconfig\nleak:libdbus\n"); // both keep memory to the end
    fs::permissions(mHome.Path(), fs::perms::owner_all);

    // A constructor that throws gets no destructor call, so the processes started so far have to
    // be ended here.
    try {
        // The server picks a free display number and writes it to descriptor 1, here the file
        // "display". The line break comes last, so waiting for it avoids reading half a number:
        // "99\n" becomes DISPLAY=:99.
        Spawn({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1024x24"}, "display");
        Await("the screen", [this] { return mHome.Read("display").ends_with('\n'); });
        mDisplay = Trim(mHome.Read("display"), "\n");
        Spawn({"openbox", "--startup", "echo ready"}, "manager");
        Await("the window manager", [this] { return platform::Contains(mHome.Read("manager"), "ready"); });
    } catch (...) {
        KillAll();
        throw;
    }
}

Desktop::~Desktop() {
    KillAll();
}

void Desktop::Start(const std::string& program) {
    Spawn({Folder.Path(program)}, "output");
}

pid_t Desktop::AwaitWindow(const std::string& title) {
    // Window numbers come one to a line. The added line breaks make the match a whole line, so 123
    // is not found within 9123. An empty answer must be ruled out first, as a lone line break
    // would fit anything.
    Await("the window " + title, [&] {
        const std::string active = Output({"xdotool", "getwindowfocus"});
        const std::string fitting = Output({"xdotool", "search", "--onlyvisible", "--name", title});
        return !active.empty() && platform::Contains('\n' + fitting, '\n' + active);
    });
    mActive = std::stoi(Output({"xdotool", "getwindowfocus", "getwindowpid"}));
    AwaitIdle();
    return mActive;
}

// A program that slept through a whole exchange with the screen was not waiting for the screen either.
void Desktop::AwaitIdle() {
    // The test of "before" is needed because two empty optionals compare equal, which would make a
    // busy program look idle.
    Await("the program to be idle", [this] {
        const std::optional<std::string> before = SleepMark(mActive);
        Output({"xdotool", "getwindowfocus"});
        return before && before == SleepMark(mActive);
    });
}

int Desktop::ExitStatus(pid_t process) {
    int status = 0;
    // WNOHANG keeps the deadline in force, where a blocking wait could hang. Success reaps the
    // process, so its status can be had just once.
    Await("a process to end", [&] { return waitpid(process, &status, WNOHANG) == process; });
    // The system may give a reaped number to a new process, which KillAll must not hit. A program
    // that another one started is not in the list, and nothing is erased.
    std::erase(mRunning, process);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void Desktop::Await(const std::string& what, const std::function<bool()>& condition) const {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("Waited in vain for " + what + "\n" + mHome.Read("errors"));
        std::this_thread::sleep_for(2ms);
    }
}

void Desktop::Press(const std::vector<std::string>& keys) {
    std::vector<std::string> command{"xdotool", "key"};
    command.insert(command.end(), keys.begin(), keys.end());
    Output(command);
}

void Desktop::Type(const std::string& text) {
    // The two dashes keep a text that begins with a dash from being read as an option.
    Output({"xdotool", "type", "--", text});
}

void Desktop::Enter(const std::string& line) {
    Press({"ctrl+a"});
    Type(line);
    Press({"Return"});
    AwaitIdle();
}

void Desktop::Click(int x, int y) {
    // "%1" is the window that getwindowfocus has just put on xdotool's stack, so the position
    // counts from that window's corner.
    Output({"xdotool", "getwindowfocus", "mousemove", "--window", "%1", std::to_string(x), std::to_string(y),
            "click", "1"});
    AwaitIdle();
}

pid_t Desktop::Spawn(const std::vector<std::string>& command, const std::string& outputFile) {
    std::vector<std::string> words{"env",
                                   "DISPLAY=:" + mDisplay,
                                   "QT_QPA_PLATFORM=xcb",
                                   "HOME=" + mHome.Path(),
                                   "XDG_CONFIG_HOME=" + mHome.Path(),
                                   "XDG_RUNTIME_DIR=" + mHome.Path(),
                                   "LSAN_OPTIONS=suppressions='" + mHome.Path("known-leaks") + "'"};
    words.insert(words.end(), command.begin(), command.end());
    // The extra element stays null and ends the argument list. The pointers lead into words, which
    // must not change until the spawn is done.
    std::vector<char*> arguments(words.size() + 1);
    for (size_t i = 0; i < words.size(); ++i)
        arguments[i] = words[i].data();

    const std::string output = mHome.Path(outputFile);
    const std::string errors = mHome.Path("errors");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Output starts afresh with each spawn to the same name, while errors are appended, so that a
    // timeout can quote what all the processes reported.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
    pid_t process = 0;
    const int failure = posix_spawnp(&process, "env", &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // This concerns starting env alone. A command that env cannot find shows up later, as exit
    // status 127.
    if (failure)
        throw std::runtime_error("Cannot start " + command.front());
    mRunning.push_back(process);
    return process;
}

std::string Desktop::Output(const std::vector<std::string>& command) {
    ExitStatus(Spawn(command, "answer"));
    return mHome.Read("answer");
}

// Newest first, so that the screen goes last; with it goes any program that was started detached.
void Desktop::KillAll() {
    for (; !mRunning.empty(); mRunning.pop_back()) {
        // The last one left is the first one spawned, the screen. SIGTERM lets it remove its lock
        // file and socket, which SIGKILL would leave behind.
        kill(mRunning.back(), mRunning.size() == 1 ? SIGTERM : SIGKILL);
        waitpid(mRunning.back(), nullptr, 0);
    }
}

} // namespace support
