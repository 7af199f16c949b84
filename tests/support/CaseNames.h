#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

// Names for the rule that a typed name selects that name: for every character that has another case, one
// name that begins with it, where proper case would raise a letter, and one that has it after a letter,
// where proper case would lower one; beside each, the names made with the character's other cases in its
// place. Some of those are the same name without regard to case, some are others (the dotless small i
// beside I). They come in groups of about `groupSize`, a name and its other cases always in one group.
std::vector<std::vector<std::string>> CaseNameGroups(std::string_view ending, size_t groupSize);

} // namespace support
