/*
 * Gives the engine tests a complete engine with a recording host and plot, and collects its
 * responses and progress texts. Tests write files into the data folder, type command lines through
 * Do and compare the responses it returns. Lines queued with TypeAtPump run inside a command that
 * is still at work, and their responses land in the same list, so the outer Do returns them too.
 */
#pragma once

#include <filesystem>

#include <gmock/gmock.h>

#include "platform/base/Text.h"
#include "tests/support/FileFaults.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/RecordingSurface.h"
#include "topic/engine/clsFunctionality.h"

namespace topic::test {

using Texts = std::vector<std::string>;
using platform::Answer;
using platform::Concat;
using platform::FileOperation;
using support::FileFaults;
using support::Lines;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The engine over an empty data folder, which is also the process's current folder. File names are
// relative to it.
struct Core {
    Core() {
        root.DataPath = host.Folder.Path("Data");
        std::filesystem::current_path(root.DataPath);
        engine.UI().SetPictureBox(&plot);
        listening.On(engine.CommandResponse, [this](std::string_view text) { responses.emplace_back(text); });
        listening.On(engine.Progress, [this](std::string_view text) { progress.emplace_back(text); });
    }
    // This body runs before the members are destroyed, so the process has left the data folder by
    // the time the host goes.
    ~Core() { std::filesystem::current_path(formerFolder); }

    std::string Path(const std::string& name) const { return host.Folder.Path("Data/" + name); }
    std::string Read(const std::string& name) const { return host.Folder.Read("Data/" + name); }
    void Write(const std::string& name, std::string_view text) const {
        host.Folder.Write("Data/" + name, text);
    }

    // Runs the lines between the bars, none of which may fail, and gives their responses.
    Texts Do(std::string_view lines) {
        // An index, not an iterator, because responses grows while the lines run and may move its
        // storage.
        const size_t earlier = responses.size();
        for (const std::string_view line : platform::Split(lines, "|"))
            EXPECT_TRUE(engine.Interpret(line)) << line;
        return {responses.begin() + static_cast<std::ptrdiff_t>(earlier), responses.end()};
    }

    void TypeAtPump(long nth, const std::string& lines) {
        // Copies the lines, as they are typed long after this call has returned.
        host.AtPump(nth, [this, lines] { Do(lines); });
    }

    // Loads and selects a top topic of these members.
    void Open(const Texts& members) {
        Write("A1/Members.txt", Lines(members));
        Do("Load|A1");
    }

    TopicRef Selected() const { return engine.Context().Selection(); }
    // Needs a selected topic, since the selection is dereferenced unchecked.
    std::string SelectedMembers() const { return engine.Tabular().SerializeMembers(*Selected()->Members()); }

    Texts TopicPaths() const {
        Texts paths;
        for (const TopicRef& topic : root.TopicSpace)
            paths.push_back(topic->Path());
        return paths;
    }

    // Initialized before the constructor's body changes the current folder, so it holds the one to
    // return to.
    const std::filesystem::path formerFolder = std::filesystem::current_path();
    support::RecordingHost host;
    support::RecordingSurface plot;
    clsRoot appRoot{host};
    iRoot& root = appRoot.Root();
    clsFunctionality& engine = *root.Functionality;
    Texts responses;
    Texts progress;
    // Declared last and so destroyed first, while the engine and the lists its handlers fill still
    // exist.
    platform::Subscriptions listening;
};

struct CoreTest : testing::Test, Core {};

} // namespace topic::test
