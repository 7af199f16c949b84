/*
 * Ties each topic to the file that holds its members by a count of editions per real path. Replace
 * raises the count, so topics that claimed an earlier edition lose the file until they read it
 * again. Write saves over an existing file only for its owner, and leaves the count alone.
 */
#include "topic/engine/MemberFiles.h"

#include "platform/base/Files.h"
#include "topic/engine/clsFunctionality.h"

namespace topic {

using namespace platform;

namespace {

// One spelling for all the ways to a file that exists.
std::string IdentityOf(const std::string& fileSpec) {
    std::string identity = fileSpec;
    CarryOn([&] { identity = RealPath(fileSpec); });
    return identity;
}

} // namespace

void MemberFiles::Read(iTopic& topic, const std::string& fileSpec) {
    topic.Atoms = mEngine.Data().LoadMembers(fileSpec);
    topic.OwnFiles.clear();
    if (topic.Atoms)
        Claim(topic, fileSpec);
}

bool MemberFiles::Write(iTopic& topic, Flush flush) {
    const std::string fileSpec = mEngine.Root().TopicFile(topic, MembersFileName);
    const std::string text = mEngine.Tabular().SerializeMembers(*topic.Members());
    if (PathExists(fileSpec))
        return IsOwnedBy(topic, fileSpec) && mEngine.NewFile().Save(text, fileSpec, false, flush);
    if (!Replace(fileSpec, text, flush))
        return false;
    // The claim must follow Replace: if that raises the edition from 0 to 1, the topic has to
    // record 1. By then the file also exists, so its real path can be found.
    Claim(topic, fileSpec);
    return true;
}

bool MemberFiles::Replace(const std::string& fileSpec, std::string_view text, Flush flush) {
    if (!mEngine.NewFile().Save(text, fileSpec, false, flush))
        return false;
    ++mEditions[IdentityOf(fileSpec)];
    return true;
}

void MemberFiles::Claim(iTopic& topic, const std::string& fileSpec) {
    const std::string identity = IdentityOf(fileSpec);
    topic.OwnFiles[identity] = mEditions[identity];
}

bool MemberFiles::IsOwnedBy(const iTopic& topic, const std::string& fileSpec) {
    const auto own = topic.OwnFiles.find(IdentityOf(fileSpec));
    return own != topic.OwnFiles.end() && own->second == mEditions[own->first];
}

} // namespace topic
