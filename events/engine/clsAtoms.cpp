/*
 * Makes, loads and saves the atom list, and owns the compound list that grows out of it.
 * ExtractAtoms sizes the list to the members, then MakeAtoms finds each member's links line and
 * hands batches to MakeBatch. MakeAtom writes one atom and collects its bonds, which go to the
 * compounds once per batch. SaveExtraction writes both files at the end. Messages run between
 * members, so the extraction reads its input from snapshots.
 */
#include "events/engine/clsAtoms.h"

#include <algorithm>

#include "events/engine/Layouts.h"
#include "events/engine/clsLinks.h"
#include "events/engine/clsMembers.h"
#include "platform/base/Numbers.h"
#include "platform/base/Paths.h"
#include "platform/base/Prefetch.h"
#include "platform/base/Text.h"

namespace events {

using namespace platform;

namespace {

// A new atom's coordinates lie this far to either side of 0.
constexpr int Spread = 800;

constexpr int LinksPerProgress = 100;

// A large topic does not fit the cache. Its members are taken in batches, whose waits for memory overlap.
constexpr int MembersPerBatch = 64;

// Drops the first three fields: "5 TAB 6 TAB 7 TAB A TAB B" becomes "A TAB B". A line with fewer
// than three TABs gives none.
std::optional<std::string_view> WithoutCoordinates(std::string_view line) {
    for (int axis = 0; axis < Axes; ++axis) {
        const size_t end = line.find('\t');
        if (end == std::string_view::npos)
            return std::nullopt;
        line.remove_prefix(end + 1);
    }
    return line;
}

} // namespace

clsAtoms::clsAtoms(Host& host)
    : FileList(host, *this,
               {.ClassName = "clsAtoms",
                .Unavailable = "        Atoms data file unavailable",
                .UnavailableNamesPath = false,
                .LoadFailed = "        Error in clsAtoms.LoadFileName: "}),
      mCompounds(host) {
    // From here on, whatever the compound list raises is raised by this object too.
    RelayCompoundEvents(mRelays, mCompounds, *this);
}

// A load comes through here as well, so loading atoms also empties the compounds. Listeners to
// AtomsCleared find the atoms gone but the compounds still there.
void clsAtoms::Clear() {
    FileList::Clear();
    AtomsCleared();
    mCompounds.Clear();
}

std::string clsAtoms::GetAtomName(int index) const {
    if (const std::optional<std::string_view> name = FieldOf(At(index), NameField))
        return std::string(*name);
    // A line too short to have a name throws, just as a wrong index does; neither is caught here.
    throw platform::Error::OutOfRange();
}

std::string clsAtoms::GetTransformAtoms() const {
    std::vector<std::string_view> linkLines;
    for (int index = 0; index <= MaxIndex(); ++index) {
        const std::optional<std::string_view> linkLine = WithoutCoordinates(At(index));
        // One line without its coordinates fails the whole text.
        if (!linkLine)
            throw platform::Error::From(platform::Error::OutOfRange(), "Error in clsAtoms.GetTransform: ");
        linkLines.push_back(*linkLine);
    }
    return Join(linkLines, CrLf);
}

bool clsAtoms::Save() {
    try {
        if (!WriteFile()) {
            Error("          Failure: cannot serialized atom elements to file " + FileSpec());
            return false;
        }
        AtomsSaved(*this);
        Response("           Atoms serialized to file");
        return true;
    } catch (const std::exception& cause) {
        Error(platform::Error::From(cause, "Error in clsAtoms.Save: ").Description());
        return false;
    }
}

bool clsAtoms::ExtractAtoms(const clsMembers& members, const clsLinks& links) {
    try {
        SetDataPath(members.FilePath());
        // The empty elements give SetElement a place for every atom, at the index of its member.
        Assign(Elements(members.Count()));
        // Bonds are added to what the compound list holds, so those of an earlier extraction must
        // go first.
        mCompounds.Clear();
        mHost.SetPointer(Pointer::Hourglass);
        Progress(Concat("Extracting ", Count(), " atom records..."));
        mHost.Generator().SeedFromClock();
        MakeAtoms(members, links);
        SaveExtraction();
        mHost.SetPointer(Pointer::Default);
        return true;
    } catch (const std::exception& cause) {
        // The hourglass has to be taken back on this path too.
        mHost.SetPointer(Pointer::Default);
        Error(platform::Error::From(cause, "Error in clsAtoms.ExtractAtoms: ").Description());
        return false;
    }
}

// A failure is reported and ends here, so the extraction goes on with the next batch.
void clsAtoms::BuildCompounds(const Bonds& bonds) {
    try {
        mCompounds.AddBonds(bonds);
    } catch (const std::exception& cause) {
        Error(platform::Error::From(cause, "Error in clsAtoms.BuildCompounds: ").Description());
    }
}

void clsAtoms::AnnounceLoad() {
    AtomsLoaded(*this);
    Response(Concat("        Load deserialized ", Count(), " atom elements from file ", FileSpec()));
}

// An empty line has no key, so it ends the extraction: a member's at once, a links line for the first member
// that is not found above it. That is also how a list that was never loaded keeps the files from being
// replaced by empty ones.
void clsAtoms::MakeAtoms(const clsMembers& members, const clsLinks& links) {
    // The snapshots also keep alive the texts that the views in `names` point into.
    const Snapshot memberLines = members.TakeSnapshot();
    const Snapshot linkLines = links.TakeSnapshot();
    const int linkCount = static_cast<int>(linkLines->size());
    const auto firstEmptyLink = std::ranges::find_if(*linkLines, &std::string::empty) - linkLines->begin();
    std::vector<std::string_view> names(memberLines->size());
    std::ranges::transform(*memberLines, names.begin(), KeyOf);
    const std::vector<int> matches = LineIndex(*linkLines).FindAll(names, linkCount);

    int usable = 0;
    while (usable < std::ssize(matches) && !(*memberLines)[usable].empty() &&
           matches[usable] <= firstEmptyLink)
        ++usable;

    // 150 usable members make batches of 64, 64 and 22.
    for (int first = 0; first < usable; first += MembersPerBatch)
        MakeBatch(first, std::span(matches).subspan(first, std::min(MembersPerBatch, usable - first)),
                  *linkLines);
    // Thrown only after the usable atoms are made; it takes ExtractAtoms past SaveExtraction, so
    // no file is written.
    if (usable < std::ssize(matches))
        throw platform::Error::OutOfRange();
}

// `matches` gives each member's links line, or the number of those lines when it has none.
void clsAtoms::MakeBatch(int firstIndex, std::span<const int> matches, const Elements& linkLines) {
    // This pass only asks for the memory of the whole batch, before the loop below reads any of
    // it.
    for (const int match : matches) {
        if (match < std::ssize(linkLines))
            PrefetchText(linkLines[match]);
    }
    Bonds bonds;
    int index = firstIndex;
    const auto showProgress = [&] { Progress(Concat("Extracting atom record ", index, "...")); };
    for (const int match : matches) {
        if (match < std::ssize(linkLines)) {
            MakeAtom(index, linkLines[match], bonds);
            if (match % 2 == 0)
                showProgress();
        }
        if (match % LinksPerProgress == 0)
            showProgress();
        mHost.RunMessages();
        // A member without a links line is counted too and leaves its atom empty, which keeps atom
        // and member indices equal.
        ++index;
    }
    BuildCompounds(bonds);
}

// A draw of 0.25 gives 0.25 * 1600 - 800 = -400. The links line must not be empty, because its
// first field is skipped below without a check.
void clsAtoms::MakeAtom(int index, std::string_view linkLine, Bonds& bonds) {
    std::string line;
    for (int axis = 0; axis < Axes; ++axis)
        Append(line, Round<std::int32_t>(mHost.Generator().Next() * 2 * Spread) - Spread, '\t');
    line += linkLine;
    SetElement(index, std::move(line));

    const std::vector<std::string_view> fields = Split(linkLine, Tab);
    bonds.Links.insert(bonds.Links.end(), fields.begin() + 1, fields.end());
    // Fills just the new places, which keeps both lists parallel: atom 7 with the line "A TAB B
    // TAB C" adds the links B and C and the index "7" twice.
    bonds.AtomIndices.resize(bonds.Links.size(), std::to_string(index));
}

void clsAtoms::SaveExtraction() {
    mCompounds.SetFilePath(DataPath());
    mCompounds.SetFileName(CompoundsFile);
    // A failure here is shown in a box, and the atoms are still saved.
    if (mCompounds.Save())
        Response("--Compounds data serialized during extraction to file " + mCompounds.FileSpec());
    else
        mHost.ShowBox(
            {"--Compounds data could not be saved to file " + mCompounds.FileSpec(), Icon::Critical});

    // Save writes to this path, so it must be set first.
    mFileSpec = JoinPath(DataPath(), AtomsFile);
    if (Save()) {
        AtomsExtracted(*this);
        Response(Concat("--Extracted ", Count(), " Atoms records saved as ", FileSpec()));
    } else {
        Error("--Save failed: extracted atoms have not been saved");
    }
}

} // namespace events
