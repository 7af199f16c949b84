#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Host.h"
#include "platform/base/Paths.h"
#include "topic/engine/clsTopic.h"

namespace topic {

class clsFunctionality;

// What all of the core program's objects hang from.
struct iRoot {
    // The place of a file name or a topic path within the data folder.
    std::string InDataFolder(std::string_view name) const { return platform::JoinPath(DataPath, name); }

    std::string TopicFile(const iTopic& topic, std::string_view fileName) const {
        return platform::JoinPath(InDataFolder(topic.Path()), fileName);
    }

    std::string DataPath;
    std::string EventBrowser;
    TopicRef Topic; // the top topic that was made last
    std::shared_ptr<clsFunctionality> Functionality;
    KeyedList<TopicRef> TopicSpace; // every loaded topic, by the path it had when it was made
};

// Makes the engine and owns it. The engine refers back to the root, which therefore stays where it is.
class clsRoot : private iRoot {
public:
    explicit clsRoot(platform::Host& host);
    clsRoot(const clsRoot&) = delete;
    clsRoot& operator=(const clsRoot&) = delete;

    iRoot& Root() { return *this; }
};

} // namespace topic
