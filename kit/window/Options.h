#pragma once

#include <string_view>

// What differs between the programs' windows and dialogs. Each program holds its options as one constant;
// lengths are twips.
namespace kit {

enum class FolderStart {
    Given,         // the dialog's FolderSpec, else the program folder
    ProgramFolder, // whatever FolderSpec says
    Remembered,    // the folder accepted last, which is kept in the settings
};

struct DialogOptions {
    std::string_view FolderTitle = "Locate data folder"; // of the locator that the setup dialog opens
    bool EventBrowserRow = false;
    bool OkNeedsEdit = false; // the setup dialog's OK waits for an edit or a chosen folder
    FolderStart StartFolder = FolderStart::Given;
    bool TwoClicksAccept = false;
    bool NarrowFolderLocator = false;
    bool FolderFilesEnabled = false;
};

struct PropertyPanelOptions {
    std::string_view Caption = " Selection Properties";
    bool HalfWideCaption = false;
    int RowLeft = 100;
    int LabelWidth = 2000;
};

struct CommandBarOptions {
    int Height = 740;
    const char* ButtonName = "cmdDoCommand";
    std::string_view ButtonCaption = "&Do Command";
    const char* ResponseName = "cboMsgs";
    bool ResponseEditable = false;
    int ResponsesKept = 25;
    bool SelectsAfterHistoryPush = false;
};

// What happens when the command bar's button gets the focus.
enum class ButtonFocus { Keeps, ReturnsToLine, SelectsLine };

struct Splits {
    int Upper = 4000;
    int Lower = 4000;
    int Horizontal = 5000;
};

struct FrameOptions {
    std::string_view Title; // the program's title, under which its settings are kept
    const char* FormName = "";
    std::string_view Caption;
    std::string_view MetricsSection;
    int ClientWidth = 10335;
    int ClientHeight = 7080;
    int WhiteSpace = 60; // half the gap between bands and panes, and the margin of captions and the bar
    Splits DefaultSplits;
    std::string_view MemberCaption; // empty: the window fills the lower right pane itself
    ButtonFocus OnButtonFocus = ButtonFocus::Keeps;
    PropertyPanelOptions Properties;
    CommandBarOptions Bar;
    DialogOptions Dialogs;
};

} // namespace kit
