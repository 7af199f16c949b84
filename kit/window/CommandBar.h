#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QTimer>

#include "kit/window/Options.h"
#include "platform/qt/Panel.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace kit {

// The command line over its history and the response line over the earlier messages; both lists are newest
// first. Neither line ever completes or inserts an entry by itself.
class CommandBar : public platform::Panel {
public:
    CommandBar(QWidget* parent, const CommandBarOptions& options, int margin);

    std::string CommandLine() const;
    void SetCommandLine(std::string_view line);
    void FocusCommandLine();
    void SelectCommandLine(); // and gives it the focus

    // Pushes the command line's text into the history and shows `line` in its place.
    void AppendCommandHistory(std::string_view line);

    // Pushes the response line's text into its list and shows `message` in its place.
    void AppendMsgList(std::string_view message);

    // Replaces the response line's text. It shows when messages next run, so a loop may call this often.
    void ShowProgress(std::string_view text);

    QPushButton* const cmdDoCommand;
    QComboBox* const cboCommands;
    QComboBox* const cboMsgs;

private:
    void Layout();
    void FlushProgress();

    CommandBarOptions mOptions;
    int mMargin;
    QLabel* lblComLine;
    QLabel* lblResponse;
    std::optional<std::string> mProgress;
    QTimer tmrProgress;
    platform::Subscriptions mSubscriptions;
};

} // namespace kit
