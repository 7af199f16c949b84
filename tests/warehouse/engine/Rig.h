#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/base/Text.h"
#include "tests/support/RecordingHost.h"
#include "warehouse/engine/clsFunctionality.h"

namespace warehouse {

using Texts = std::vector<std::string>;

inline const std::string ExportError = "Error in clsFunctionality.iFnWhsePairs_Export: ";

// An engine over an empty data folder, with everything it says recorded.
struct Rig {
    Rig() {
        whse.SetDataPath(host.Folder.Path("Data"));
        subscriptions.On(engine.CommandResponse, [this](const std::string& text) { said.push_back(text); });
        subscriptions.On(engine.Progress, [this](const std::string& text) { progress.push_back(text); });
    }

    std::string Path(const std::string& name) const { return host.Folder.Path("Data/" + name); }
    std::string Read(const std::string& name) const { return host.Folder.Read("Data/" + name); }
    void Write(const std::string& name, std::string_view text) const {
        host.Folder.Write("Data/" + name, text);
    }

    // Carries out the lines between the bars and gives their responses.
    Texts Enter(std::string_view lines) {
        const auto before = std::ssize(said);
        for (const std::string_view line : platform::Split(lines, "|"))
            engine.Interpret(line);
        return {said.begin() + before, said.end()};
    }

    // Loads and pulls a table whose rows are the given mart lines, and forgets what that said.
    void PullMart(const Texts& lines) {
        Write("Datawh.txt", "Key\tValue\r\n" + support::Lines(lines));
        Enter("Load|A 1|B 0|Pull");
        said.clear();
        progress.clear();
    }

    // Types the lines as soon as messages run after a response or progress text that begins so.
    void TypeAfter(const std::string& cue, const std::string& lines) {
        const auto watch = [this, cue, lines, typed = std::make_shared<bool>()](const std::string& text) {
            if (text.starts_with(cue) && !std::exchange(*typed, true))
                host.AtPump(1, [this, lines] { Enter(lines); });
        };
        subscriptions.On(engine.CommandResponse, watch);
        subscriptions.On(engine.Progress, watch);
    }

    support::RecordingHost host;
    clsFunctionality engine{host, host};
    iFnWhse& whse = engine.Whse();
    Texts said;
    Texts progress;
    platform::Subscriptions subscriptions;
};

// Mart lines of so many groups, each with two values of its own.
inline Texts GroupsOfTwo(int count) {
    Texts lines;
    for (int group = 0; group < count; ++group) {
        lines.push_back(platform::Concat("g", group, "\ta", group));
        lines.push_back(platform::Concat("g", group, "\tb", group));
    }
    return lines;
}

} // namespace warehouse
