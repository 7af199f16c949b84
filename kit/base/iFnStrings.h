#pragma once

#include <string>
#include <string_view>

#include "platform/base/Text.h"

namespace kit {

// The text facet that the core program's and the warehouse browser's engines hand out.
class iFnStrings {
public:
    // Removes every repetition of `characters` from the end of `source` itself.
    const std::string& TrimTrailingCharacters(std::string& source, std::string_view characters) const {
        source.resize(platform::TrimEnding(source, characters).size());
        return source;
    }
};

} // namespace kit
