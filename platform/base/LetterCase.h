#pragma once

#include <string>
#include <string_view>

// Letter case follows the rule by which the windows show text: a text that is valid UTF-8 throughout maps
// by Unicode's simple case mapping, any other by the pairs of Windows-1252. Every mapping leaves what is no
// letter byte for byte as it was, though a letter may change its length in UTF-8.
namespace platform {

enum class LetterCase { Counts, Ignored };

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Upper case at the start and after white space or a NUL, lower case elsewhere, as far as it keeps the text
// equal to itself without regard to case: a typed name is to name what was typed. So the dotless small i
// stays small at the start, and the dotted capital I stays a capital elsewhere.
std::string ProperCase(std::string_view text);

// One spelling for all the texts that are equal without regard to case: Unicode's simple case folding,
// which keeps the dotted capital I and the dotless small i apart from I and i, or the small letters of
// Windows-1252.
std::string FoldCase(std::string_view text);

// These compare what FoldCase makes of the two texts, by unsigned bytes.
bool EqualsNoCase(std::string_view a, std::string_view b);
bool LessNoCase(std::string_view a, std::string_view b);

} // namespace platform
