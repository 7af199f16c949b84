#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Text.h"
#include "sampler/engine/clsRoot.h"
#include "tests/support/RecordingHost.h"

namespace sampler {

// An engine over a temporary program folder, with a record of its events.
struct Rig {
    using Texts = std::vector<std::string>;

    Rig() {
        Record(Root.Response, "Response ");
        Record(Root.Progress, "Progress ");
        Record(Root.QueryShutdown, "QueryShutdown ");
        Record(Root.Shutdown, "Shutdown");
        Record(Root.DataFolderSet, "DataFolderSet ");
        Record(Root.InputSelected, "InputSelected ");
        Record(Root.OutputWritten, "OutputWritten ");
        Record(Root.ModulusSet, "ModulusSet ");
        Record(Root.ResidueSet, "ResidueSet ");
    }

    // Starts afresh with the content selected as Data/In.txt, the folder's only file.
    void Select(std::string_view content) {
        Folder.Remove("Data");
        Folder.Write("Data/In.txt", content);
        Send("Init|Select in.txt");
    }

    // Runs the lines between the bars and gives the events that they raised.
    Texts Send(std::string_view lines) {
        Events.clear();
        platform::ForEachPiece(lines, "|",
                               [this](std::string_view line) { Root.Interpret(std::string(line)); });
        return std::exchange(Events, {});
    }

    support::RecordingHost Host;
    const support::TempFolder& Folder = Host.Folder;
    clsRoot Root{Host, Host};
    Texts Events;
    platform::Subscriptions Handlers;

private:
    template <typename Source>
    void Record(Source& event, std::string_view name) {
        Handlers.On(event, [this, name](const auto&... value) {
            Events.push_back(platform::Concat(name, value...));
        });
    }
};

// The numbers from `first` to below `end`, one a line.
inline std::string NumberLines(int first, int end, int step = 1) {
    std::string text;
    for (int number = first; number < end; number += step)
        platform::Append(text, number, platform::CrLf);
    return text;
}

} // namespace sampler
