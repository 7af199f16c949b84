#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "concepttree/engine/ConceptTable.h"
#include "concepttree/engine/Failures.h"
#include "concepttree/engine/WordLists.h"
#include "platform/base/Files.h"

// From a folder of texts to its concept table.
namespace concepttree {

struct BuildOptions {
    ListMode Mode = ListMode::None;
    Words WordList;
    std::string Delimiter;
    bool Stem = false;
    bool KeepRepeats = true;
};

struct BuildResult {
    VLRecord Table;
    std::uint64_t TextBytes = 0;
    Failures Problems; // a text that could not be read adds nothing to the table
};

// The folder's files that are not hidden, whatever their names; none when there is no such folder. Any
// other failure is thrown.
std::vector<platform::FolderEntry> ListTexts(const std::string& folder);

// `progress` counts the files from 0. `keepGoing` is asked at every step and may let messages run; when it
// says no, the build ends without a result.
std::optional<BuildResult> BuildConceptTable(const std::vector<platform::FolderEntry>& texts,
                                             const BuildOptions& options, const Progress& progress,
                                             const std::function<bool()>& keepGoing);

// Rounded to tenths and then to a whole number, both times with a half going to the even neighbour.
std::int64_t Kilobytes(std::uint64_t bytes);

} // namespace concepttree
