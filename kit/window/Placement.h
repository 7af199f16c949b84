#pragma once

#include "platform/qt/Settings.h"

class QWidget;

// A window's state and its outer position and size, kept in twips in one section of the settings.
namespace kit {

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// What a stored value that is no number does to the values after it.
enum class BadValue { IsSkipped, EndsRestore };

// For a window not yet shown; a missing value leaves it as it is. The window is kept on a screen that exists.
void RestorePlacement(QWidget* window, const platform::Settings& settings, WindowState defaultState,
                      BadValue badValue = BadValue::IsSkipped);

// Of a maximised window only the state is written, of a minimised one nothing.
void SavePlacement(const QWidget* window, const platform::Settings& settings);

} // namespace kit
