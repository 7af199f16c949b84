#pragma once

#include <array>
#include <string>

#include "kit/window/CommandBar.h"
#include "kit/window/Options.h"
#include "kit/window/Placement.h"
#include "kit/window/PropertyPanel.h"
#include "kit/window/QtDialogs.h"
#include "platform/base/Host.h"
#include "platform/qt/Panel.h"

class QKeyEvent;

namespace platform {
class TextPane;
}

namespace kit {

class CaptionedPane;

// The skeleton of a command-driven main window: two bands of two panes each, with draggable borders, over
// the command bar. The lower left pane holds the property rows, the lower right one the member pane; a
// window derives from the frame and fills the upper two. Lengths are twips. A failure in any of the
// virtual handlers goes no further.
class MainFrame : public platform::Panel {
public:
    static constexpr int Upper = 0;
    static constexpr int Lower = 1;

    // Restores the placement, shows the window with the focus in the command line, then calls Initialize.
    void Start();

    void AppendMsgList(std::string_view message) { picCommand->AppendMsgList(message); }

protected:
    MainFrame(platform::Host& host, const FrameOptions& options);

    virtual void Initialize() = 0;

    // Enter in the command line, and a click on the bar's button.
    virtual void LineEntered(const std::string& line) = 0;
    virtual void ButtonClicked() = 0;

    // Sees every other key press before the control that has the focus, and cannot keep it from it.
    virtual void KeyPressed(const QKeyEvent& /*key*/) {}

    // False refuses a close; otherwise the metrics are saved, Unload runs, and the window hides.
    virtual bool QueryUnload() { return true; }
    virtual void Unload() {}

    virtual void RestoreWindowMetrics(WindowState defaultState);
    virtual void SaveWindowMetrics();
    virtual void LayoutBands();
    virtual void LayoutPanes(int band);

    // Keeps `content` as large as the pane that is its parent.
    void FillPane(platform::Panel* pane, QWidget* content);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    platform::Host& mHost;
    const FrameOptions mOptions;
    QtDialogs mDialogs;

    int HorzSplit = 0; // 0 until the placement is restored
    std::array<int, 2> VertSplit{};

    std::array<platform::Panel*, 2> picHorz{};
    std::array<platform::Panel*, 2> picLeft{};
    std::array<platform::Panel*, 2> picRight{};
    CommandBar* picCommand = nullptr;
    PropertyPanel* picProperties = nullptr;
    CaptionedPane* picMembership = nullptr;
    platform::TextPane* txtMembers = nullptr;

private:
    void AddBand(int band);
    void AddLowerPanes();
    void EnableHorizontalDrag();
    void EnableVerticalDrag(int band);
    platform::Settings Metrics() const;

    bool SplitterDragging = false;
    platform::Subscriptions mFrameSubscriptions;
};

} // namespace kit
