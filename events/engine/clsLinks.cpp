/*
 * Keeps the links file's lines through FileList, and raises its own notifications when they are
 * cleared or loaded.
 */
#include "events/engine/clsLinks.h"

#include "platform/base/Error.h"
#include "platform/base/Text.h"

namespace events {

using namespace platform;

clsLinks::clsLinks(Host& host)
    : FileList(host, *this,
               {.ClassName = "clsLinks",
                .Unavailable = "         Links data file unavailable: ",
                .LoadFailed = "          Error in clsLinks.LoadFileName: "}) {}

void clsLinks::Clear() {
    FileList::Clear();
    LinksCleared();
}

void clsLinks::AnnounceLoad() {
    LinksLoaded(*this);
    Response(Concat("         Load deserialized ", Count(), " link elements from file"));
}

// Failures in ReadText and WriteText go straight to a box on the host; those in other members are
// left to FileList's own handling.
void clsLinks::Failed(Member member, const std::exception& cause) const {
    if (member == Member::ReadText || member == Member::WriteText)
        mHost.ShowBox({platform::Error::From(cause, "Error: ").Description()});
    else
        FileList::Failed(member, cause);
}

} // namespace events
