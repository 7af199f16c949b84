/*
 * Plays the desktop for a test: requests are recorded in public lists, and answers come from
 * queues that the test fills beforehand. Questions and dialogs both go through NextOf, which
 * reports a failure and gives a cancelling reply when its queue is empty. RunMessages counts the
 * pumps and runs the actions that are due, which lets a test act in the middle of a running
 * command.
 */
#include "tests/support/RecordingHost.h"

#include <gtest/gtest.h>

namespace support {

using namespace platform;

namespace {

template <typename Reply>
Reply NextOf(std::deque<Reply>& queue, const std::string& question, Reply fallback) {
    if (queue.empty()) {
        ADD_FAILURE() << "Unexpected question: " << question;
        return fallback;
    }
    Reply reply = queue.front();
    queue.pop_front();
    return reply;
}

} // namespace

RecordingHost::RecordingHost() {
    Folder.MakeFolder("Data");
    Generator().Pin(1);
}

void RecordingHost::AtPump(long nth, std::function<void()> action) {
    // The count is relative: after 5 pumps, an `nth` of 2 is due at pump 7. Actions for the same
    // pump run in the order they were added.
    mActions.emplace(Pumps + nth, std::move(action));
}

std::vector<std::string> RecordingHost::TakeBoxes() {
    std::vector<std::string> texts;
    for (const Box& box : std::exchange(Boxes, {}))
        texts.push_back(box.Text);
    return texts;
}

Answer RecordingHost::ShowBox(const Box& box) {
    Boxes.push_back(box);
    // A box with nothing but OK uses up no queued answer.
    return box.Choices == Buttons::Ok ? Answer::Ok : NextOf(Answers, box.Text, Answer::Cancel);
}

void RecordingHost::RunMessages() {
    ++Pumps;
    // The action leaves the map before it runs, because it may pump messages or add actions itself
    // and must not be met again.
    while (!mActions.empty() && mActions.begin()->first <= Pumps)
        mActions.extract(mActions.begin()).mapped()();
}

Pointer RecordingHost::CurrentPointer() const {
    return Pointers.empty() ? Pointer::Default : Pointers.back();
}

bool RecordingHost::ShellOpen(const std::string& target, const std::vector<std::string>& arguments) {
    Opened.push_back(arguments);
    Opened.back().insert(Opened.back().begin(), target);
    return true;
}

std::optional<kit::SetupValues> RecordingHost::Setup(const kit::SetupValues& current) {
    const std::optional<std::string> folder = Choose({"frmSetup", current.DataFolder});
    return folder ? std::optional(kit::SetupValues{*folder, current.EventBrowser}) : std::nullopt;
}

std::optional<std::string> RecordingHost::LocateFolder(const std::string& title) {
    return Choose({"frmLocateFolder", title});
}

std::optional<std::string> RecordingHost::LocateFile(const std::string& title,
                                                     const std::string& initialPath) {
    return Choose({"frmLocateFile", title, initialPath});
}

std::optional<std::string> RecordingHost::Choose(std::vector<std::string> dialog) {
    DialogsShown.push_back(std::move(dialog));
    // The name is read from the record, since `dialog` has been moved from.
    return NextOf(DialogChoices, DialogsShown.back().front(), {});
}

} // namespace support
