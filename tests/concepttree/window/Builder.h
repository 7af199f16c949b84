#pragma once

#include <deque>

#include <gmock/gmock.h>

#include "concepttree/window/frmMain.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/Widgets.h"

namespace concepttree {

inline constexpr std::string_view Story = "The cats were running past the dogs. Then the dogs ran home again";
inline constexpr std::string_view ExitQuestion = "Are you sure you want to exit this program?";
inline constexpr std::string_view SaveQuestion = "Your project has been modified. Do you wish to save?";

// The real window over a program folder with an empty Projects folder and the story as texts/story.txt.
// File dialogs are answered from `Choices`, and cancelled when it is empty.
struct Builder {
    Builder();

    QAction* Menu(const QString& name) const;
    void Press(const QString& name) const;
    void Select(const QString& list, int row) const;
    std::string Text(const QString& name) const { return support::TextOf(Main, name); }
    std::string Items(const QString& list) const;

    // Runs the menu command or presses the button; `file`, under the program folder, answers its dialog.
    void Do(const QString& name);
    void Do(const QString& name, std::string_view file);

    // Chooses New Project and runs `fill` on its dialog; false when the dialog does not come up.
    bool InNewProjectDialog(const std::function<void(QWidget& dialog)>& fill);
    bool Create(const std::string& name, const std::string& textFolder = "texts", bool copy = true);
    void CreateAndSave(const std::string& name);

    // The whole state of the project and all that the window shows of it, for comparing.
    std::string Snapshot() const;

    support::RecordingHost Desktop;
    const support::TempFolder& Folder = Desktop.Folder;
    std::deque<std::string> Choices;
    std::vector<FileRequest> Requests;
    frmMain Main;
};

struct BuilderTest : testing::Test, Builder {
    void TearDown() override {
        EXPECT_THAT(Desktop.Answers, testing::IsEmpty()) << "a question was not asked";
    }
};

} // namespace concepttree
