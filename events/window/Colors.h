#pragma once

#include <string_view>

#include "platform/base/Surface.h"

namespace platform {
class Settings;
}

namespace events {

// The seven colours that the user can set.
struct Colors {
    platform::Color Atom = platform::Rgb(0, 255, 255);
    platform::Color Link = platform::Rgb(255, 0, 0);
    platform::Color Arc = platform::Rgb(0, 0, 0);
    platform::Color Field = platform::Rgb(255, 255, 255);
    platform::Color Labels = platform::Rgb(180, 180, 180);
    platform::Color ListBackground = platform::Rgb(255, 255, 255);
    platform::Color ListText = platform::Rgb(0, 0, 0);
};

using ColorSlot = platform::Color Colors::*;

// The colour that a command word sets, in any case; null for any other word.
ColorSlot SlotOfComponent(std::string_view componentName);

// The name is in proper case; an unknown one gives black.
platform::Color ColorValueFromName(std::string_view colorName);

// A colour that is not stored has its default; one stored as no number is black.
Colors RestoreColors(const platform::Settings& settings);
void SaveColors(const Colors& colors, const platform::Settings& settings);

} // namespace events
