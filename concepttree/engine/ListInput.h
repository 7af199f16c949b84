#pragma once

#include <functional>
#include <string_view>

// How the content of texts, word lists and result files is cut up. The views point into the content.
namespace concepttree {

using PieceVisitor = std::function<void(std::string_view)>;

// CR LF, a lone LF and a lone CR each end a line; nothing follows the last line end.
void ForEachLine(std::string_view content, const PieceVisitor& visit);

// Items end at commas and line ends and begin after any blanks. An empty line or field is an empty item;
// a comma at the end of a line adds none. An item that begins with a double quote runs to the next one,
// commas included, and comes without the two, one item a line. What follows the closing quote is the next
// item, and a quote that nothing closes is skipped, so no text is ever lost.
void ForEachItem(std::string_view content, const PieceVisitor& visit);

} // namespace concepttree
