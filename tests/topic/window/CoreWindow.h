/*
 * Sets up a started window over a small data folder, so that a test can type commands and read
 * back the result. The constructor writes the files before it starts the window and types Load, so
 * that the load finds them. After that Do and Write change the state, while Shown, Selected,
 * Responses and Read observe it.
 */
#pragma once

#include <gmock/gmock.h>

#include "tests/support/RecordingHost.h"
#include "tests/support/Widgets.h"
#include "topic/window/frmDUVRAN.h"

namespace topic::test {

using namespace support;
using platform::Answer;
using platform::Concat;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// The started window over a data folder with the topics A1 and A1\B8, which are loaded. File names are
// relative to that folder.
struct CoreWindow {
    CoreWindow() {
        Write("Paired.txt", Lines({"IP1**tulip", "tulip**zIP"}));
        Write("Datawh.txt", Lines({"Who\tId", "zIP\t1", "tulip\t2"}));
        Write("A1/Members.txt", Lines({"IP1\t10", "tulip\t90", "zIP\t200"}));
        Write("A1/Comments.txt", "about A1\r\n");
        Write("A1/B8/Members.txt", Lines({"tulip\t90"}));
        window.Start();
        Activate(window);
        Do("Load");
    }

    std::string Path(const std::string& name) const { return host.Folder.Path("Data/" + name); }
    std::string Read(const std::string& name) const { return host.Folder.Read("Data/" + name); }
    void Write(const std::string& name, std::string_view text) const {
        host.Folder.Write("Data/" + name, text);
    }

    // Types the lines between the bars.
    void Do(std::string_view lines) const {
        // Each part is entered by itself, so "a1|10, 40" types two lines, the second with its
        // comma and blank.
        for (const std::string_view line : platform::Split(lines, "|"))
            Enter(window, std::string(line));
    }

    std::string Shown(const QString& control) const { return TextOf(window, control); }
    TopicRef Selected() const { return window.Functionality().Context().Selection(); }

    // Newest first.
    std::vector<std::string> Responses() const {
        std::vector<std::string> responses = ItemsOf(window, "cboMsgs");
        // The box's text holds the newest response and goes in front of the listed ones.
        responses.insert(responses.begin(), Shown("cboMsgs"));
        return responses;
    }

    // Must stay declared before window, which is constructed from it and, by the reverse order of
    // destruction, destroyed first.
    RecordingHost host;
    frmDUVRAN window{host};
};

struct CoreWindowTest : testing::Test, CoreWindow {};

} // namespace topic::test
