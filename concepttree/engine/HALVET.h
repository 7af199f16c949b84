#pragma once

#include <string>
#include <string_view>

#include "concepttree/engine/Callbacks.h"
#include "concepttree/engine/VLRecord.h"
#include "concepttree/engine/WordLists.h"

// From the content of one file to the neighbourhoods of its words, in time linear in its length.
namespace concepttree {

// The file name up to its first point, with `_` for each character that the table's files cannot hold.
std::string RecordedBaseName(std::string_view fileName);

// The content's list items, each behind a blank, an empty one as CR LF. One more blank for each item stands
// in front, where a phrase delimiter that begins with blanks can find it.
std::string JoinItems(std::string_view content, const Yield& yield);

// The stems of the pieces between blanks, joined likewise except that an empty piece stays empty.
std::string StemText(std::string_view text, const Yield& yield);

// Only the blanks, ASCII letters and, unless they are stripped, digits.
std::string CleanText(std::string_view text, bool stripDigits);

// The concept table of one text. Phrases of fewer than six words give nothing; without a delimiter the
// whole text is one phrase.
VLRecord BuildNeighborhoods(std::string_view text, std::string_view baseName, const WordFilter& wordList,
                            ListMode listMode, bool keepRepeats, std::string_view delimiter,
                            const Yield& yield);

} // namespace concepttree
