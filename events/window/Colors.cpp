/*
 * Ties command words and stored settings to the fields of Colors through pointers to members. One
 * table of components serves the command lookup as well as saving and restoring, so a new colour
 * needs its field and one row in that table to work in all three. Values are stored as decimal
 * whole numbers, the form that restoring parses.
 */
#include "events/window/Colors.h"

#include "kit/base/CommandTable.h"
#include "platform/base/Numbers.h"
#include "platform/qt/Settings.h"

namespace events {

using namespace platform;

namespace {

struct Component {
    // Words, parted by spaces, that name the same component. Key is its name in the settings: once
    // renamed, a stored colour is no longer found and the default returns.
    std::string_view Words;
    std::string_view Key;
    ColorSlot Slot;
};

constexpr Component Components[] = {
    {"Arc Arcs", "Arc", &Colors::Arc},
    {"Atom Atoms", "Atom", &Colors::Atom},
    {"Field", "Field", &Colors::Field},
    {"Label Labels", "Labels", &Colors::Labels},
    {"Link Links", "Link", &Colors::Link},
    {"Listbackground Listback List", "ListBackground", &Colors::ListBackground},
    {"Listforeground Listtext Text", "ListText", &Colors::ListText},
};

constexpr Color Black = Rgb(0, 0, 0);

struct NamedColor {
    std::string_view Words;
    Color Value;
};

constexpr NamedColor NamedColors[] = {
    {"Black", Black},
    {"Gray", Rgb(180, 180, 180)},
    {"Lightgray", Rgb(230, 230, 230)},
    {"Darkgray", Rgb(150, 150, 150)},
    {"Red", Rgb(255, 0, 0)},
    {"Green", Rgb(0, 255, 0)},
    {"Yellow", Rgb(255, 255, 0)},
    {"Blue", Rgb(0, 0, 255)},
    {"Magenta", Rgb(255, 0, 255)},
    {"Cyan", Rgb(0, 255, 255)},
    {"White", Rgb(255, 255, 255)},
};

} // namespace

ColorSlot SlotOfComponent(std::string_view componentName) {
    // The table's words are in proper case, so "listtext" becomes "Listtext" before the search and
    // yields the ListText slot.
    const Component* component = kit::FindCommand(Components, ProperCase(componentName));
    return component ? component->Slot : nullptr;
}

Color ColorValueFromName(std::string_view colorName) {
    const NamedColor* color = kit::FindCommand(NamedColors, colorName);
    return color ? color->Value : Black;
}

Colors RestoreColors(const Settings& settings) {
    Colors colors;
    for (const Component& component : Components) {
        if (const std::optional<std::string> stored = settings.Read(component.Key))
            colors.*component.Slot = TryWhole<std::int32_t>(*stored).value_or(Black);
    }
    return colors;
}

void SaveColors(const Colors& colors, const Settings& settings) {
    for (const Component& component : Components)
        settings.Write(component.Key, std::to_string(static_cast<std::int32_t>(colors.*component.Slot)));
}

} // namespace events
