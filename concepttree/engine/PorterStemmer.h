#pragma once

#include <string>
#include <string_view>

namespace concepttree {

// The stem of a word by M. F. Porter's suffix stripping (1980). Only lower-case letters match, a suffix
// never is the whole word, a y after a y is always a vowel, and a word of 256 bytes or more is left alone.
std::string PorterStem(std::string_view word);

} // namespace concepttree
