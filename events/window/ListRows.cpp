/*
 * Turns TAB-separated atom and compound lines into the text of list rows. Cells are views into the
 * given lines until they are joined, so nothing is copied before the row is made.
 */
#include "events/window/ListRows.h"

#include "events/engine/Layouts.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace events {

using namespace platform;

namespace {

// A row always has its first delimiter, even with nothing on either side.
std::string JoinRow(std::vector<std::string_view> cells, std::string_view delimiter) {
    cells.resize(std::max<size_t>(cells.size(), 2));
    return Join(cells, delimiter);
}

} // namespace

std::string FormatAtomListRow(std::string_view atomLine, std::string_view delimiter) {
    std::vector<std::string_view> cells = Split(atomLine, Tab);
    // Drops what precedes the name. The bound keeps a shorter line from erasing past its end; it
    // leaves a row with just a delimiter.
    cells.erase(cells.begin(), cells.begin() + std::min<std::ptrdiff_t>(NameField, std::ssize(cells)));
    return JoinRow(std::move(cells), delimiter);
}

std::string FormatLinkListRow(std::string_view compoundLine, const Elements& atomLines,
                              std::string_view delimiter) {
    std::vector<std::string_view> cells = Split(compoundLine, Tab);
    for (size_t cell = 1; cell < cells.size(); ++cell) {
        // With three atom lines, "2" gives the third atom's name, while "3", "-1" and "x" give an
        // empty cell.
        const int atom = TryWhole<std::int32_t>(cells[cell]).value_or(-1);
        const bool listed = atom >= 0 && atom < std::ssize(atomLines);
        cells[cell] = listed ? FieldOf(atomLines[atom], NameField).value_or("") : "";
    }
    return JoinRow(std::move(cells), delimiter);
}

} // namespace events
