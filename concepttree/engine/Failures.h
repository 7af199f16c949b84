#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Error.h"
#include "platform/base/Text.h"

// Every failure of this engine names its file: the description is the path, a colon and the reason.
namespace concepttree {

template <typename Work>
auto OnFile(std::string_view path, Work&& work) {
    try {
        return work();
    } catch (const std::exception& cause) {
        throw platform::Error::From(cause, platform::Concat(path, ": "));
    }
}

// The failure of a file that can be read but not understood.
platform::Error Damaged(std::string_view reason);

// What went wrong in an operation that carries on with the next file.
class Failures {
public:
    template <typename Work>
    bool Try(Work&& work) {
        try {
            work();
            return true;
        } catch (const platform::Error& error) {
            mDescriptions.push_back(error.Description());
            return false;
        }
    }

    bool Any() const { return !mDescriptions.empty(); }

    // One a line, and no more lines than a message box holds.
    std::string Text() const;

private:
    std::vector<std::string> mDescriptions;
};

} // namespace concepttree
