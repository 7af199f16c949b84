#pragma once

#include <string_view>

// The event browser's files, and the TAB-separated fields of their lines.
namespace events {

inline constexpr std::string_view LinksFile = "Links.txt";
inline constexpr std::string_view MembersFile = "Members.txt";
inline constexpr std::string_view AtomsFile = "Atoms.txt";
inline constexpr std::string_view CompoundsFile = "Compounds.txt";
inline constexpr std::string_view RemarksFolder = "Remarks";

// An atom line is x, y and z, then the member's line of the links file: its name and its links.
inline constexpr int Axes = 3;
inline constexpr int NameField = 3;
inline constexpr int FirstLinkField = 4;

// Field 0: the name on a member's line, the key on a links line, the linked value on a compound line.
inline std::string_view KeyOf(std::string_view line) {
    return line.substr(0, line.find('\t'));
}

} // namespace events
