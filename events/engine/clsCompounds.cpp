/*
 * Keeps the compound lines, reads and writes them through FileList, and grows them by batches of
 * bonds. AddBonds finds the line of each link through an index, which Index() rebuilds when the
 * list's revision has moved on since the two were last in step.
 */
#include "events/engine/clsCompounds.h"

#include "platform/base/Error.h"
#include "platform/base/Paths.h"
#include "platform/base/Prefetch.h"
#include "platform/base/Text.h"

namespace events {

using namespace platform;

clsCompounds::clsCompounds(Host& host)
    : FileList(host, *this,
               {.ClassName = "clsCompounds",
                .Unavailable = "         Compounds data file unavailable: ",
                .LoadFailed = "         Error in clsCompounds.LoadFileName: "}) {}

void clsCompounds::Clear() {
    FileList::Clear();
    CompoundsCleared();
}

bool clsCompounds::Save() {
    try {
        mFileSpec = JoinPath(FilePath(), FileName());
        if (!WriteFile())
            return false;
        CompoundsSaved(*this);
        Response("        Element data saved to " + FileSpec());
        return true;
    } catch (const std::exception& cause) {
        Error(platform::Error::From(cause, "        Error in clsCompounds.Save: ").Description());
        return false;
    }
}

std::unique_ptr<clsCompound> clsCompounds::GetCompound(int index) const {
    try {
        return index < 0 ? nullptr : std::make_unique<clsCompound>(At(index));
    } catch (const std::exception& cause) {
        throw platform::Error::From(cause, "Error in clsCompounds.GetCompound: ");
    }
}

void clsCompounds::AddBonds(const Bonds& bonds) {
    if (bonds.Links.empty())
        return;
    if (!Parsed()) {
        Clear();
        SetAsString({});
    }
    LineIndex& index = Index();
    Elements& lines = Edit();
    const std::vector<int> places = index.AddAll(bonds.Links, Count());
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i] == Count())
            lines.emplace_back(bonds.Links[i]);
        Prefetch(&lines[places[i]]);
    }
    for (const int place : places)
        Prefetch(lines[place].data() + lines[place].size());
    for (size_t i = 0; i < places.size(); ++i)
        Append(lines[places[i]], '\t', bonds.AtomIndices[i]);
    // AddAll has already entered the new links, so the index is marked as in step; otherwise the
    // next Index() would build it again from all lines.
    mIndexedRevision = Revision();
}

void clsCompounds::AnnounceLoad() {
    CompoundsLoaded(*this);
    Response(Concat("         Load deserialized ", Count(), " compound elements from file"));
}

LineIndex& clsCompounds::Index() const {
    if (mIndexedRevision != Revision()) {
        mIndex = LineIndex(*TakeSnapshot());
        mIndexedRevision = Revision();
    }
    return mIndex;
}

} // namespace events
