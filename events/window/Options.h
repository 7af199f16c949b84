/*
 * Holds the constants from which the kit sets up the main window, its property panel, command bar
 * and dialogs.
 */
#pragma once

#include "kit/window/Options.h"

namespace events {

inline constexpr std::string_view ProgramTitle = "eventZolvance";

// Designated initializers must keep the order in which the kit declares these fields, or the code
// does not compile.
inline constexpr kit::FrameOptions WindowOptions{
    .Title = ProgramTitle,
    .FormName = "frmEventZolvance",
    .Caption = "eventZolvance  version 2.6.1",
    .MetricsSection = "Metrics",
    .ClientWidth = 10380,
    .ClientHeight = 8340,
    .OnButtonFocus = kit::ButtonFocus::SelectsLine,
    .Properties = {.Caption = " Properties"},
    .Bar = {.ButtonName = "cmdCommand",
            .ButtonCaption = "&Accept",
            .ResponseName = "cboResponse",
            .ResponsesKept = 24},
    .Dialogs = {.FolderTitle = "Locate a DUVRAN topic folder", .TwoClicksAccept = true},
};

} // namespace events
