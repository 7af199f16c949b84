#pragma once

#include <string_view>

namespace concepttree {

inline constexpr int RefusedPath = -1;

// Deletes a folder with all it holds; a link in it is removed, never followed. Gives 0 when done, the
// number of the first error, or RefusedPath for a root, a bare name, a link and whatever is no folder of
// exactly that name.
int DeleteFolder(std::string_view path);

} // namespace concepttree
