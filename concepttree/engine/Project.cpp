/*
 * Loads and stores a project, which is a file of fixed lines plus two word lists and a result file
 * in the project folder, and creates or discards that folder. Writes to the project folder and the
 * copied texts go through MadeEntries, so that DiscardIfNeverSaved can later take back what the
 * program made. The project file itself is written without a note there. Reading fills
 * ProjectState from the project file first, because the folder named in it tells where the other
 * files are.
 */
#include "concepttree/engine/Project.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include "concepttree/engine/Build.h"
#include "concepttree/engine/ListInput.h"
#include "platform/base/FileChannels.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"

namespace concepttree {

using namespace platform;

namespace {

// The project file's lines: these texts, then the list type and the two sizes.
constexpr std::array TextLines{&ProjectState::gstrProjDir,   &ProjectState::gstrProjName,
                               &ProjectState::gstrProjAuth,  &ProjectState::gstrProjDesc,
                               &ProjectState::gstrProjCDate, &ProjectState::gstrProjMDate,
                               &ProjectState::gstrArchiveDir};
// Seven texts and three numbers make ten lines. Reading and writing both walk TextLines, so
// changing its order or length changes the file format.
constexpr size_t LineCount = TextLines.size() + 3;

constexpr std::string_view StopwordsFile = "stopwords.txt";
constexpr std::string_view GowordsFile = "gowords.txt";

std::string ProjectFileText(const StoredProject& project) {
    const ProjectState& state = project.State;
    std::string text;
    for (const auto field : TextLines) {
        // A line end pasted into a field would move every later field.
        std::string line = state.*field;
        std::ranges::replace_if(
            line, [](char c) { return c == '\r' || c == '\n'; }, ' ');
        Append(text, line, CrLf);
    }
    // A number that is not negative gets a blank where the minus sign would stand, and each gets
    // one behind it: 12 is written as " 12 " and -1 as "-1 ". ParseProjectFile trims both away.
    for (const std::int64_t number :
         {static_cast<std::int64_t>(project.ListType), state.glngArchiveSize, state.glngHALVETSize})
        Append(text, number < 0 ? "" : " ", number, ' ', CrLf);
    return text;
}

StoredProject ParseProjectFile(std::string_view content) {
    std::vector<std::string_view> lines;
    ForEachLine(content, [&](std::string_view line) { lines.push_back(Trim(line)); });
    // Checked once here, so that the reads below can index without a test of their own. Lines
    // beyond the tenth are ignored.
    if (lines.size() < LineCount)
        throw Damaged(Concat("it has fewer than ", LineCount, " lines"));

    StoredProject project;
    size_t read = 0;
    for (const auto field : TextLines)
        project.State.*field = lines[read++];
    const auto nextNumber = [&] {
        if (const auto number = TryWhole<std::int64_t>(lines[read++]))
            return *number;
        throw Damaged(Concat("line ", read, " is no number"));
    };
    const std::int64_t listType = nextNumber();
    // Tested as a 64-bit number before the cast, which could otherwise yield a ListMode that no
    // code handles.
    if (listType < 0 || listType > static_cast<int>(ListMode::Gowords))
        throw Damaged("the list type is not 0, 1 or 2");
    project.ListType = static_cast<ListMode>(listType);
    project.State.glngArchiveSize = nextNumber();
    project.State.glngHALVETSize = nextNumber();
    if (!HasFolder(project.State.gstrProjDir))
        throw Damaged("it names no project folder");
    return project;
}

void CopyText(const FolderEntry& text, const std::string& folder, const Yield& yield) {
    // A backslash in the name would be taken for a separator and lead out of the folder.
    if (HasFolder(text.Name))
        throw Error(EINVAL, "The name holds a folder separator");
    FileReader source(text.Path);
    FileSaver copy(JoinPath(folder, text.Name), LetterCase::Counts);
    // An empty block ends the loop. Commit comes after it, so a read or write that throws never
    // reaches it.
    for (std::string_view block = source.Peek(); !block.empty(); block = source.Peek()) {
        copy.Write(block);
        source.Consume(block.size());
        yield();
    }
    copy.Commit();
}

} // namespace

StoredProject ReadProject(const std::string& path, const std::function<void(size_t)>& progress) {
    progress(1);
    // Parsing runs inside OnFile together with reading, so that damaged content is handled as an
    // error of this file too.
    StoredProject project = OnFile(path, [&] { return ParseProjectFile(ReadFile(path)); });
    ProjectState& state = project.State;
    progress(2);
    state.gvarStopwords = ReadWordList(JoinPath(state.gstrProjDir, StopwordsFile));
    progress(3);
    state.gvarGowords = ReadWordList(JoinPath(state.gstrProjDir, GowordsFile));
    progress(4);
    state.gvlrHash = std::make_shared<VLRecord>(ReadResultFile(ResultFileIn(state.gstrProjDir)));
    state.gstrSaveFile = FileNameOf(path);
    // A save folder that is not empty is what marks the project as saved for DiscardIfNeverSaved.
    state.gstrSaveDir = JoinPath(FolderOf(path), "");
    return project;
}

void WriteProject(const StoredProject& project, const std::string& path, MadeEntries& made) {
    const ProjectState& state = project.State;
    // Opened first, so that a place where it cannot go is found out before anything has changed.
    FileSaver file = OnFile(path, [&] { return FileSaver(path, LetterCase::Counts); });
    for (const auto& [list, name] :
         {std::pair{&state.gvarStopwords, StopwordsFile}, {&state.gvarGowords, GowordsFile}}) {
        const Words& words = *list;
        const std::string wordList = JoinPath(state.gstrProjDir, name);
        made.Change(wordList, LetterCase::Ignored,
                    [&] { WriteWordList(words, wordList, LetterCase::Ignored); });
    }
    const std::string resultFile = ResultFileIn(state.gstrProjDir);
    made.Change(resultFile, LetterCase::Ignored, [&] { WriteResultFile(*state.gvlrHash, resultFile); });
    // The project file is committed last, so an error in a word list or the result file leaves
    // before its new content is committed.
    OnFile(path, [&] {
        file.Write(ProjectFileText(project));
        file.Commit();
    });
}

void WriteBuildResult(ProjectState& project) {
    const std::string resultFile = ResultFileIn(project.gstrProjDir);
    project.Made.Change(resultFile, LetterCase::Ignored,
                        [&] { WriteResultFile(*project.gvlrHash, resultFile); });
}

std::string MakeProjectFolder(const std::string& programFolder, const std::string& name, MadeEntries& made) {
    // Checked before the name is joined to a path, because ".." or a separator would lead out of
    // the Projects folder.
    if (!IsValidName(name)) {
        throw Error(EINVAL,
                    "The project name must be a valid folder name: not . or .., and without any of "
                    "\\ / : * ? \" < > |");
    }
    const std::string folder = JoinPath(JoinPath(programFolder, "Projects"), name);
    made.Change(folder, LetterCase::Ignored, [&] {
        OnFile(folder, [&] {
            // The throw happens inside Change, so a folder that stood here already is never noted
            // as the program's and TakeBack will not touch it.
            if (PathExists(folder) || !MakeFolder(folder))
                throw Error(EEXIST, "A folder of this name exists already");
        });
    });
    return JoinPath(folder, "");
}

Failures CopyTexts(const std::string& source, const std::string& target, const Yield& yield,
                   MadeEntries& made) {
    Failures failures;
    // The outer Try covers making the target folder and listing the source; a failure there ends
    // the copying. The inner one covers a single text, so the others are still copied and all
    // failures are returned together.
    failures.Try([&] {
        // MakeFolder's result is not looked at, so a target folder that exists already is used as
        // it is, without becoming the program's.
        made.Change(target, LetterCase::Ignored, [&] { OnFile(target, [&] { MakeFolder(target); }); });
        for (const FolderEntry& text : ListTexts(source)) {
            failures.Try([&] {
                made.Change(JoinPath(target, text.Name), LetterCase::Counts,
                            [&] { OnFile(text.Path, [&] { CopyText(text, target, yield); }); });
            });
        }
    });
    return failures;
}

bool DiscardIfNeverSaved(const ProjectState& project) {
    if (project.gstrProjDir.empty() || !project.gstrSaveDir.empty())
        return false;
    // Stays false when the folder cannot be listed, so nothing is removed on a doubt. A "*.prj"
    // file in the folder also keeps the project, even though this state has no save folder.
    bool discard = false;
    CarryOn([&] {
        discard = std::ranges::none_of(ListFolder(project.gstrProjDir), [](const FolderEntry& entry) {
            return !entry.IsFolder && MatchesPattern(entry.Name, "*.prj");
        });
    });
    if (!discard)
        return false;
    project.Made.TakeBack(project.gstrProjDir);
    // True means that taking back was attempted, not that the folder is gone: entries that are not
    // the program's stay, and so does a folder holding them.
    return true;
}

} // namespace concepttree
