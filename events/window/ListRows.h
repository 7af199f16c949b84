#pragma once

#include <string>
#include <string_view>

#include "events/engine/ElementList.h"

// The rows of the main window's two lists. What a line lacks is left empty.
namespace events {

// The atom's name, then its links.
std::string FormatAtomListRow(std::string_view atomLine, std::string_view delimiter);

// The linked value, then the names of its atoms.
std::string FormatLinkListRow(std::string_view compoundLine, const Elements& atomLines,
                              std::string_view delimiter);

} // namespace events
