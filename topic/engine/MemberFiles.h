#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/FileChannels.h"
#include "topic/engine/clsTopic.h"

namespace topic {

class clsFunctionality;

// Reads and writes the topics' members files, and keeps one topic's members from being written over
// another's. A topic's path can come to lead elsewhere (a new data folder, a new name) and an extraction can
// replace its file, so each topic remembers which edition of which file holds its members.
class MemberFiles {
public:
    explicit MemberFiles(clsFunctionality& engine) : mEngine(engine) {}

    // Gives the topic the members of that file, or none. It is the topic's own file, or the one of the folder
    // that it was loaded from under another name.
    void Read(iTopic& topic, const std::string& fileSpec);

    // Saves the topic's members; false when that fails or the file that is there is not the topic's own.
    bool Write(iTopic& topic, platform::Flush flush = platform::Flush::ToDisk);

    // Saves a new edition of the file, which belongs to no topic until it is read.
    bool Replace(const std::string& fileSpec, std::string_view text,
                 platform::Flush flush = platform::Flush::ToDisk);

private:
    void Claim(iTopic& topic, const std::string& fileSpec);
    bool IsOwnedBy(const iTopic& topic, const std::string& fileSpec);

    clsFunctionality& mEngine;
    std::map<std::string, std::uint64_t> mEditions; // by real path
};

} // namespace topic
