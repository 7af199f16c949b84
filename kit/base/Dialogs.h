#pragma once

#include <optional>
#include <string>

namespace kit {

struct SetupValues {
    std::string DataFolder;
    std::string EventBrowser; // only where the dialog has that row
};

// The kit's modal dialogs as an engine reaches them. Each call shows a fresh dialog and gives what was
// chosen, or nothing when it was cancelled.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual std::optional<SetupValues> Setup(const SetupValues& current) = 0;
    virtual std::optional<std::string> LocateFolder(const std::string& title) = 0;
    virtual std::optional<std::string> LocateFile(const std::string& title,
                                                  const std::string& initialPath) = 0;
};

} // namespace kit
