#include "events/engine/clsCompounds.h"

#include "platform/base/Error.h"
#include "platform/base/Paths.h"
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

void clsCompounds::AddAtom(std::span<const std::string_view> links, std::string_view atomIndex) {
    if (links.empty())
        return;
    if (!Parsed()) {
        Clear();
        SetAsString({});
    }
    LineIndex& index = Index();
    Elements& lines = Edit();
    // All lookups first: in a list too large for the cache their waits for memory then overlap.
    std::vector<int> places;
    places.reserve(links.size());
    for (const std::string_view link : links) {
        places.push_back(index.Add(link, Count()));
        if (places.back() == Count())
            lines.emplace_back(link);
    }
    const std::string field = Concat('\t', atomIndex);
    for (const int place : places)
        lines[place] += field;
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
