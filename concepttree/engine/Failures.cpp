/*
 * Words the failures that the engine reports, singly or as a capped list.
 */
#include "concepttree/engine/Failures.h"

#include <algorithm>
#include <cerrno>
#include <span>

namespace concepttree {

using namespace platform;

Error Damaged(std::string_view reason) {
    return {EBADMSG, Concat("The file is damaged: ", reason)};
}

// Fifteen failures give the first twelve descriptions and then "and 3 more"; exactly twelve give
// no such line.
std::string Failures::Text() const {
    constexpr size_t MostLines = 12;
    const size_t shown = std::min(mDescriptions.size(), MostLines);
    std::string text = Join(std::span(mDescriptions).first(shown), CrLf);
    if (shown < mDescriptions.size())
        Append(text, CrLf, "and ", mDescriptions.size() - shown, " more");
    return text;
}

} // namespace concepttree
