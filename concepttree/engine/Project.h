#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "concepttree/engine/Callbacks.h"
#include "concepttree/engine/Failures.h"
#include "concepttree/engine/MadeEntries.h"
#include "concepttree/engine/VLRecord.h"
#include "concepttree/engine/WordLists.h"

// A project and its files. The project file lies wherever the user saves it and names the project folder,
// which holds the two word lists, the result file and perhaps copies of the texts. Failures are thrown as
// Failures.h describes them.
namespace concepttree {

// Every folder ends with a separator.
struct ProjectState {
    std::string gstrProjDir; // empty while there is no project
    std::string gstrProjName;
    std::string gstrProjAuth;
    std::string gstrProjDesc;
    std::string gstrProjCDate;
    std::string gstrProjMDate;
    std::string gstrArchiveDir; // the texts that a build reads
    std::string gstrSaveDir;    // empty while no project file is known
    std::string gstrSaveFile;
    std::int64_t glngArchiveSize = 0; // both in KB
    std::int64_t glngHALVETSize = 0;
    bool gblnSaved = true;
    Words gvarStopwords;
    Words gvarGowords;
    std::shared_ptr<const VLRecord> gvlrHash = std::make_shared<VLRecord>(); // replaced, never changed
    MadeEntries Made; // what this program made for the project, the project folder among them
};

struct StoredProject {
    ProjectState State;
    ListMode ListType = ListMode::None;
};

// Tells `progress` the number of each of the four files before it is read.
StoredProject ReadProject(const std::string& path, const std::function<void(size_t file)>& progress);

// The project file takes its place last, so it is as it was after any failure. The files written in the
// project folder, also before a failure, go into `made`.
void WriteProject(const StoredProject& project, const std::string& path, MadeEntries& made);

// The result file of the build that has just replaced the project's concept table.
void WriteBuildResult(ProjectState& project);

// Makes the folder of a new project under Projects, notes it in `made` and gives its path. It never takes
// over one that exists.
std::string MakeProjectFolder(const std::string& programFolder, const std::string& name, MadeEntries& made);

// Copies the texts of `source` into `target`, which it makes; notes the folder and each copy in `made`.
Failures CopyTexts(const std::string& source, const std::string& target, const Yield& yield,
                   MadeEntries& made);

// For a project that has no project file, there or elsewhere: takes back what is still the program's, as
// MadeEntries.h tells. What the user put there, before or since, an export over one of the program's files
// too, stays, and so does the folder that holds it. False when the project is spared.
bool DiscardIfNeverSaved(const ProjectState& project);

} // namespace concepttree
