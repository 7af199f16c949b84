#pragma once

#include <string>
#include <string_view>

#include "kit/window/MainFrame.h"
#include "sampler/engine/clsRoot.h"

namespace sampler {

class FilePane;

inline constexpr std::string_view ProgramTitle = "Splitter";

// The line sampler's window: the sample and the input above, the parameters and the data folder's files
// below. A close that is asked for during a split takes effect when the split has ended.
class frmSplitter : public kit::MainFrame {
public:
    explicit frmSplitter(platform::Host& host);

    // Has the engine run a line, without a history entry.
    void Interpret(const std::string& line);

private:
    void Initialize() override;
    void LineEntered(const std::string& line) override;
    void ButtonClicked() override;
    void KeyPressed(const QKeyEvent& key) override;
    bool QueryUnload() override;

    FilePane* AddFilePane(platform::Panel* pane, const QString& name, std::string_view caption);
    void ShowRow(int row, std::string_view caption, std::string value);
    void ShowFileRow(int row, std::string_view caption, const std::string& fileSpec);
    void ShowDataFolder(const std::string& folder);
    void ShowInput(const std::string& fileSpec);
    void ShowOutput(const std::string& fileSpec);

    clsRoot moRoot{mHost, mDialogs};
    FilePane* const picXFormLeft;  // the sample
    FilePane* const picXFormRight; // the input
    bool mCloseWanted = false;
    platform::Subscriptions mSubscriptions;
};

} // namespace sampler
