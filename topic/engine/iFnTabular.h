#pragma once

#include <string>
#include <string_view>

#include "topic/engine/clsAtoms.h"

namespace topic {

// Adds the member's line of a members text: its name, a TAB, its degree and CR LF.
void AppendMemberLine(std::string& text, std::string_view name, int degree);

// Members to and from text. A radials text has a line for each degree from 0 to 360: the degree, a TAB, the
// number of members there and CR LF. Nothing here fails.
class iFnTabular {
public:
    std::string MembersStringToRadialsString(std::string_view members) const;
    std::string SerializeMembers(const clsAtoms& atoms) const;
    std::string SerializeRadials(const clsAtoms& atoms) const;

    // Takes the lines of exactly two fields whose name is new and not empty. An unreadable degree is 0.
    AtomsRef DeserializeMembers(std::string_view members) const;
};

} // namespace topic
