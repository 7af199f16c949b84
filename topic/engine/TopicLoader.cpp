/*
 * Turns a tree of folders into a tree of topics. Each folder becomes a topic before its subfolders
 * are visited, so children always have a parent to hang from. The real paths visited in one load
 * stop links from causing endless descent, while the counts per depth last from load to load and
 * keep new topics from sharing a place.
 */
#include "topic/engine/TopicLoader.h"

#include <algorithm>

#include "platform/base/Files.h"
#include "topic/engine/clsFunctionality.h"

namespace topic {

using namespace platform;

namespace {

constexpr std::int32_t ColumnWidth = 500;
constexpr std::int32_t RowHeight = 700;

// A link is followed once, and never to a folder above it.
bool LeadsBack(const FolderEntry& entry, const std::string& realFolder,
               const std::set<std::string>& visited) {
    // A link whose target cannot be resolved keeps this answer and is not followed.
    bool back = entry.IsLink;
    if (entry.IsLink) {
        CarryOn([&] {
            const std::string target = RealPath(entry.Path);
            back = visited.contains(target) || realFolder.starts_with(JoinPath(target, ""));
        });
    }
    return back;
}

} // namespace

bool StaysInFolder(std::string_view name) {
    const std::string path = ReplaceAll(name, "\\", "/");
    // Both separators count, so "A1/B8" is checked as "A1" and "B8", just like "A1\B8". The empty
    // name is refused apart, since a test of all names holds when there are none.
    return !path.empty() && std::ranges::all_of(Split(path, "/"), IsValidName);
}

void TopicLoader::Load(std::string_view name, const TopicRef& parent) {
    Visited visited;
    LoadTree(PathOf(parent, name), name, parent, visited);
}

void TopicLoader::LoadTree(const std::string& path, std::string_view name, const TopicRef& parent,
                           Visited& visited) {
    const TopicRef topic = Create(path, name, parent);

    std::string realFolder;
    std::vector<FolderEntry> entries;
    // If the folder cannot be read, the topic stays, without children.
    CarryOn([&] {
        const std::string folder = mEngine.Root().InDataFolder(path);
        realFolder = RealPath(folder);
        visited.insert(realFolder);
        entries = ListFolder(folder);
    });
    for (const FolderEntry& entry : entries) {
        // Some systems allow a backslash in a name; in a topic path it would lead to another folder.
        if (entry.IsFolder && !HasFolder(entry.Name) && !LeadsBack(entry, realFolder, visited))
            LoadTree(Concat(path, TopicSeparator, entry.Name), entry.Name, topic, visited);
    }
}

TopicRef TopicLoader::Create(const std::string& path, std::string_view name, const TopicRef& parent) {
    iFnConstructor& construct = mEngine.Construct();
    // A topic loaded before keeps its position and uses up no new place.
    if (const TopicRef loaded = mEngine.Access().GetTopic(path))
        return construct.CreateTopicOf(path, name, loaded->Metrics.x, loaded->Metrics.Y, parent);

    if (!parent) {
        // A new top topic starts the rows afresh, with itself as the one topic at depth 0.
        mLevelCounts = {1};
        return construct.CreateTopTopic(name, iFnMetricConstants::TopX, iFnMetricConstants::TopY);
    }
    // The parent's separators give the child's depth: under "\A1" it is 1. The first topic there
    // gets x 500, the second 1000, whichever parents they have.
    const auto depth = static_cast<size_t>(std::ranges::count(parent->Path(), TopicSeparator));
    mLevelCounts.resize(std::max(mLevelCounts.size(), depth + 1));
    return construct.CreateTopicOf(path, name, ColumnWidth * ++mLevelCounts[depth],
                                   parent->Metrics.Y + RowHeight, parent);
}

} // namespace topic
