/*
 * Keeps the lines of the members file and, once it is found, makes that file's folder the DataPath
 * from which atoms and compounds are later loaded.
 */
#include "events/engine/clsMembers.h"

#include "platform/base/Paths.h"
#include "platform/base/Text.h"

namespace events {

using namespace platform;

namespace {

constexpr std::string_view ClassName = "clsMembers";

} // namespace

clsMembers::clsMembers(Host& host)
    : FileList(host, *this,
               {.ClassName = ClassName,
                .Unavailable = "         Member data file unavailable: ",
                .LoadFailed = "          Error load elements from file: "}) {}

void clsMembers::SetAsString(std::string_view text) {
    // Two members with a delimiter after each give two elements, not a third, empty one. Member
    // numbers are atom numbers too, so an empty element at the end would count as a member.
    FileList::SetAsString(TrimEnding(text, Delimiter()));
}

void clsMembers::Clear() {
    FileList::Clear();
    MembersCleared();
}

void clsMembers::Found() {
    // A relative folder such as "." would be too short to count as a data path.
    SetDataPath(std::string(FolderOf(AbsolutePath(FileSpec()))));
}

void clsMembers::AnnounceLoad() {
    MembersLoaded(*this);
    Response(Concat("         Load deserialized ", Count(), " member elements from file"));
}

void clsMembers::Failed(Member member, const std::exception& cause) const {
    Error("          " + FailureText(ClassName, member, cause));
}

} // namespace events
