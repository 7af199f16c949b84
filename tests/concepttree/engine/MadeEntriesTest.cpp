#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "concepttree/engine/ConceptTable.h"
#include "concepttree/engine/Project.h"
#include "tests/support/FileFaults.h"
#include "tests/support/TempFolder.h"

namespace concepttree {
namespace {

namespace fs = std::filesystem;
using namespace platform;
using namespace support;

// A folder tree as the test sees it, links not followed: each path with its kind and what it holds.
using Tree = std::map<std::string, std::string>;

std::string ContentOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

Tree TreeOf(const fs::path& root) {
    Tree tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        std::string& seen = tree[entry.path().string()];
        if (entry.is_symlink())
            seen = "link to " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            seen = "folder";
        else
            seen = "file: " + ContentOf(entry.path());
    }
    return tree;
}

// What `after` lacks or holds beyond `expected`, paths below `root`.
std::string Differences(const Tree& after, const Tree& expected, const fs::path& root) {
    std::string differences;
    const auto list = [&](const Tree& from, const Tree& other, std::string_view what) {
        for (const auto& [path, seen] : from) {
            const auto there = other.find(path);
            if (there == other.end() || there->second != seen)
                differences += Concat("\n  ", what, ' ', fs::path(path).lexically_relative(root).string(),
                                      " (", seen, ')');
        }
    };
    list(expected, after, "lost");
    list(after, expected, "left");
    return differences;
}

bool Stands(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

bool IsRealFolder(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(path, ignored));
}

// The real place of the entry that a path names: its folder with every link resolved, then its own name.
fs::path PlaceOf(const fs::path& path) {
    return fs::canonical(path.parent_path()) / path.filename();
}

bool IsWithin(const fs::path& place, const fs::path& folder) {
    return place == folder || place.string().starts_with(folder.string() + '/');
}

// The program's names in a project folder, each with a spelling that differs only in case. Every save
// writes the first three, in this order; the copies and their folder are made with the project.
struct ProgramName {
    std::string_view Exact;
    std::string_view Variant;
};
constexpr ProgramName Names[] = {{"stopwords.txt", "Stopwords.TXT"},
                                 {"gowords.txt", "GOWORDS.txt"},
                                 {"encoded_halvet.txt", "Encoded_Halvet.txt"},
                                 {"Text/story.txt", "Text/Story.txt"},
                                 {"Text", "TEXT"}};
constexpr size_t WrittenNames = 3;

// A project as a user and the program take turns with it, beside a small model that says whose each entry
// is: the program's if the program made it where nothing stood, or replaced one that was already its own,
// through no link at its name; no longer so once anyone else changes or replaces it or a folder on its way,
// or what the program wrote by another way replaces it. No must then take back exactly those of them that
// lie in the real project folder, each folder only when it is empty by then.
//
// What the user writes is never of a size that the program writes, so that the stamps need not wait for a
// tick of the clock between a write and its replacement.
class Sequence {
public:
    explicit Sequence(unsigned seed) : mRandom(seed) {
        mRoot = fs::canonical(mFolder.Path());
        mFolder.Write("texts/story.txt", "The cats were running past the dogs. Then the dogs ran home again");
        mFolder.Write("texts/tale.txt", "A tale of a black cat that sat on the mat all day long, and more");
        mFolder.MakeFolder("Projects");
        mFolder.MakeFolder("outside");
        mState.gstrProjDir = MakeProjectFolder(mRoot.string(), "One", mState.Made);
        mProject = mRoot / "Projects/One";
        mState.gstrArchiveDir = (mProject / "Text/").string();
        CopyTexts((mRoot / "texts").string(), mState.gstrArchiveDir, [] {}, mState.Made);
        mState.gvlrHash = TableMarked("r0");
        WriteBuildResult(mState);
        mOwned.insert(mProject.string());
        for (const char* name : {"Text", "Text/story.txt", "Text/tale.txt", "encoded_halvet.txt"})
            mOwned.insert((mProject / name).string());
    }

    void Step() {
        std::uniform_int_distribution<int> action(0, 9);
        switch (action(mRandom)) {
        case 0:
            return PutFile(Pick());
        case 1:
            return PutFolder(Pick());
        case 2:
            return PutHardLink(Pick());
        case 3:
            return PutLink(Pick());
        case 4:
            return Edit(Pick());
        case 5:
            return MoveAndLinkBack();
        case 6:
            return HardLinkOut(Pick());
        case 7:
            return Build();
        default:
            return Save();
        }
    }

    // Declines to save, and compares what stays with what the model keeps.
    void Discard() {
        Tree expected = TreeOf(mRoot);
        const fs::path home = fs::canonical(mProject);
        std::vector<std::string> places;
        for (const std::string& owned : mOwned) {
            const fs::path place = PlaceOf(owned);
            if (IsWithin(place, home))
                places.push_back(place.string());
        }
        std::ranges::sort(places, std::greater{}, &std::string::size);
        for (const std::string& place : places) {
            const auto entry = expected.find(place);
            ASSERT_NE(entry, expected.end()) << place << " is the program's but gone" << mLog;
            const auto inside = expected.lower_bound(place + '/');
            if (entry->second != "folder" || inside == expected.end() ||
                !inside->first.starts_with(place + '/'))
                expected.erase(entry);
        }
        EXPECT_TRUE(DiscardIfNeverSaved(mState));
        EXPECT_EQ(Differences(TreeOf(mRoot), expected, mRoot), "") << "after" << mLog;
    }

private:
    struct Write {
        fs::path Name;
        bool Stood = false;
        bool ThroughLink = false;
        std::optional<fs::path> Target; // none when the links lead round in a circle
        std::string Mark;               // what the written file begins with
    };

    fs::path Pick() {
        std::uniform_int_distribution<size_t> name(0, std::size(Names) - 1);
        const ProgramName& picked = Names[name(mRandom)];
        return mProject / (mRandom() % 2 == 0 ? picked.Exact : picked.Variant);
    }

    std::string Next() { return std::to_string(++mSerial); }

    // Longer than a word list, shorter than the result file or a text.
    std::string Theirs() { return "the user's file " + Next(); }

    std::shared_ptr<const VLRecord> TableMarked(const std::string& centre) {
        auto table = std::make_shared<VLRecord>();
        AddNeighborhoods(*table, centre, "alpha,beta,gamma,delta,story ");
        return table;
    }

    void Log(const std::string& what) { mLog += "\n  " + ReplaceAll(what, (mRoot / "").string(), ""); }

    // Everyone but the program's writes: what replaces the entry at `at` or changes it makes it the user's.
    void Forget(const std::function<bool(const fs::path& owned)>& touched) {
        std::erase_if(mOwned, [&](const std::string& owned) { return touched(owned); });
    }

    void ForgetPlaceOf(const fs::path& at) {
        const fs::path place = PlaceOf(at);
        Forget([&](const fs::path& owned) { return PlaceOf(owned) == place; });
    }

    // False, and nothing done, where a folder stands or no folder holds the place.
    bool Clear(const fs::path& at) {
        std::error_code ignored;
        if (IsRealFolder(at) || !fs::is_directory(at.parent_path(), ignored))
            return false;
        // What the program wrote below a link put here no longer leads there.
        const std::string below = at.string() + '/';
        Forget([&](const fs::path& owned) { return owned.string().starts_with(below); });
        ForgetPlaceOf(at);
        fs::remove(at);
        return true;
    }

    void PutFile(const fs::path& at) {
        if (!Clear(at))
            return;
        std::ofstream(at, std::ios::binary) << Theirs();
        Log("a file at " + at.string());
    }

    void PutFolder(const fs::path& at) {
        if (!Clear(at))
            return;
        fs::create_directory(at);
        if (mRandom() % 2 == 0)
            std::ofstream(at / "inside.txt", std::ios::binary) << Theirs();
        Log("a folder at " + at.string());
    }

    void PutHardLink(const fs::path& at) {
        if (!Clear(at))
            return;
        const fs::path theirs = mRoot / "outside" / ("mine" + Next() + ".txt");
        std::ofstream(theirs, std::ios::binary) << Theirs();
        fs::create_hard_link(theirs, at);
        Log("a hard link at " + at.string() + " to " + theirs.string());
    }

    void PutLink(const fs::path& at) {
        if (!Clear(at))
            return;
        fs::path target;
        switch (mRandom() % 3) {
        case 0:
            target = mRoot / "outside" / ("mine" + Next() + ".txt");
            std::ofstream(target, std::ios::binary) << Theirs();
            break;
        case 1:
            target = mRoot / "outside" / ("missing" + Next() + ".txt");
            break;
        default:
            // To one of the program's names in the project folder, which may or may not be there.
            target =
                fs::path(at.parent_path() == mProject ? "" : "..") / Names[mRandom() % WrittenNames].Exact;
        }
        fs::create_symlink(target, at);
        Log("a link at " + at.string() + " to " + target.string());
    }

    void Edit(const fs::path& at) {
        std::error_code ignored;
        if (!fs::is_regular_file(at, ignored))
            return;
        Forget([&](const fs::path& owned) { return fs::equivalent(owned, at, ignored); });
        std::ofstream(at, std::ios::binary | std::ios::app) << " and the user's edit " << Next();
        Log("an edit of " + at.string());
    }

    void MoveAndLinkBack() {
        const bool text = mRandom() % 2 == 0;
        const fs::path folder = text ? mProject / "Text" : mProject;
        if (!IsRealFolder(folder))
            return;
        const fs::path to = text && mRandom() % 2 == 0 ? mProject / ("Moved" + Next())
                                                       : mRoot / "outside" / ("kept" + Next());
        ForgetPlaceOf(folder);
        fs::rename(folder, to);
        fs::create_directory_symlink(to, folder);
        Log("moved " + folder.string() + " to " + to.string() + " and linked it back");
    }

    void HardLinkOut(const fs::path& at) {
        std::error_code ignored;
        if (!fs::is_regular_file(fs::symlink_status(at, ignored)))
            return;
        const fs::path copy = mRoot / "outside" / ("copy" + Next());
        fs::create_hard_link(at, copy);
        Log("a hard link of " + at.string() + " at " + copy.string());
    }

    // Where a write of the program's name will go, once the writes before it in the same save, which
    // made files at the places in `made`, have gone as planned.
    Write Plan(const ProgramName& name, const std::set<fs::path>& made, std::string mark) {
        const auto stands = [&](const fs::path& path) {
            return Stands(path) || made.contains(PlaceOf(path));
        };
        const fs::path exact = mProject / name.Exact;
        const fs::path variant = mProject / name.Variant;
        Write write{.Name = stands(exact) || !stands(variant) ? exact : variant, .Mark = std::move(mark)};
        write.Stood = stands(write.Name);
        write.ThroughLink = fs::is_symlink(write.Name);
        fs::path target = write.Name;
        for (int links = 0; fs::is_symlink(target); ++links) {
            if (links == 40)
                return write;
            target = target.parent_path() / fs::read_symlink(target);
        }
        write.Target = PlaceOf(target);
        return write;
    }

    bool TookEffect(const Write& write) const {
        std::error_code ignored;
        return write.Target && fs::is_regular_file(*write.Target, ignored) &&
               ContentOf(*write.Target).starts_with(write.Mark);
    }

    // The writes stop at the first that fails, so those up to the last that shows went through.
    void Settle(const std::vector<Write>& writes, const std::string& what) {
        size_t done = writes.size();
        while (done > 0 && !TookEffect(writes[done - 1]))
            --done;
        std::string names;
        for (size_t write = 0; write < done; ++write) {
            const Write& each = writes[write];
            ASSERT_TRUE(each.Target) << "a write that cannot go anywhere went through" << mLog;
            Forget(
                [&](const fs::path& owned) { return owned != each.Name && PlaceOf(owned) == *each.Target; });
            if (!each.ThroughLink && (!each.Stood || mOwned.contains(each.Name.string())))
                mOwned.insert(each.Name.string());
            else
                mOwned.erase(each.Name.string());
            names += ' ' + each.Name.filename().string();
        }
        Log(what + ", which wrote" + (names.empty() ? " nothing" : names));
    }

    int Fault(int last) { return std::uniform_int_distribution<int>(0, last)(mRandom); }

    void Save() {
        const std::string serial = Next();
        StoredProject project{mState, ListMode::None};
        project.State.gvarStopwords = {"s" + serial};
        project.State.gvarGowords = {"g" + serial};
        project.State.gvlrHash = TableMarked("r" + serial);
        const std::string marks[] = {"s" + serial + "\r\n", "g" + serial + "\r\n", "r" + serial + "\t"};
        std::vector<Write> writes;
        std::set<fs::path> made;
        for (size_t name = 0; name < WrittenNames; ++name) {
            writes.push_back(Plan(Names[name], made, marks[name]));
            if (writes.back().Target)
                made.insert(*writes.back().Target);
        }
        const int nth = Fault(24);
        {
            std::optional<FileFaults> faults;
            if (nth > 0)
                faults.emplace(nth);
            CarryOn([&] { WriteProject(project, (mRoot / "One.prj").string(), mState.Made); });
        }
        Settle(writes, "a save failing at operation " + std::to_string(nth));
    }

    void Build() {
        const std::string serial = Next();
        mState.gvlrHash = TableMarked("r" + serial);
        const Write write = Plan(Names[2], {}, "r" + serial + "\t");
        const int nth = Fault(5);
        {
            std::optional<FileFaults> faults;
            if (nth > 0)
                faults.emplace(nth);
            CarryOn([&] { WriteBuildResult(mState); });
        }
        Settle({write}, "a build failing at operation " + std::to_string(nth));
    }

    TempFolder mFolder;
    fs::path mRoot;
    fs::path mProject;
    ProjectState mState;
    std::set<std::string> mOwned; // the model: the paths whose entries are the program's
    std::mt19937 mRandom;
    int mSerial = 0;
    std::string mLog;
};

// A file counts as the program's only while it is the very one that the program's writing left, and only if
// that writing found nothing there or what was its own.
TEST(MadeEntries, ANeverSavedProjectLosesOnlyWhatIsStillTheProgramsOwn) {
    TempFolder folder;
    ProjectState project{.gstrProjDir = folder.Path("p/")};
    const auto made = [&](const std::string& name, std::string_view content = "made") {
        project.Made.Change(folder.Path(name), LetterCase::Ignored, [&] {
            if (name.ends_with('/'))
                MakeFolder(folder.Path(name));
            else
                SaveFile(folder.Path(name), {content});
        });
    };
    made("p/");
    made("p/own.txt");
    made("p/own.txt", "made again");
    made("p/written over.txt");
    folder.Write("p/written over.txt", "b, longer");
    made("p/replaced.txt");
    SaveFile(folder.Path("p/replaced.txt"), {"a"});
    folder.Write("p/theirs.txt", "never the program's");
    folder.Write("p/Written Where Theirs Stood.TXT", "the user's");
    made("p/written where theirs stood.txt");
    made("p/Text/");
    made("p/Text/copy.txt");
    made("p/Kept/");
    folder.Write("p/Kept/theirs.txt", "");
    made("elsewhere.txt");

    EXPECT_TRUE(DiscardIfNeverSaved(project));
    const std::vector<std::string> theirs = {"p/Kept/theirs.txt", "p/replaced.txt", "p/theirs.txt",
                                             "p/Written Where Theirs Stood.TXT", "p/written over.txt"};
    std::vector<std::string> kept = theirs;
    kept.insert(kept.begin(), "elsewhere.txt");
    EXPECT_THAT(folder.Files(), testing::UnorderedElementsAreArray(kept));
    EXPECT_EQ(folder.Read("p/Written Where Theirs Stood.TXT"), "made");

    for (const std::string& name : theirs)
        folder.Remove(name);
    EXPECT_TRUE(DiscardIfNeverSaved(project));
    EXPECT_FALSE(folder.Has("p")) << "all that it held was the program's";
}

TEST(MadeEntries, NoTakesBackWhatTheRuleSaysIsTheProgramsAndNothingElse) {
    constexpr unsigned Sequences = 400;
    for (unsigned seed = 1; seed <= Sequences && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE("sequence " + std::to_string(seed));
        Sequence sequence(seed);
        const int steps = static_cast<int>(seed % 13) + 3;
        for (int step = 0; step < steps; ++step)
            sequence.Step();
        sequence.Discard();
    }
}

} // namespace
} // namespace concepttree
