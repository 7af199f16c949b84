#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/NameIndex.h"
#include "topic/engine/PairSet.h"

namespace topic {

inline constexpr std::string_view PairJoint = "**";

// The pairs file as it was imported. It never changes, so a loop may hold it while another is imported.
//
// A pair exists when a search of the lines by halving finds its two names, joined in that order. In a sorted
// file that is every line; in another, only those that the search happens to reach. The table works that out
// once and numbers the names, so that no text is compared while clustering.
class PairTable {
public:
    // A name as the table knows it. It refers to the text that it was made from.
    struct Member {
        std::string_view Name;
        std::optional<PairSet::Number> Number;
        bool HasStar = false;
    };

    explicit PairTable(std::string text = {});
    PairTable(const PairTable&) = delete;
    PairTable& operator=(const PairTable&) = delete;

    const std::string& Text() const { return mText; }

    // Blanks at the two ends of the text belong to no line.
    std::vector<std::string_view> Lines() const;
    size_t LineCount() const { return mLineCount; }

    Member Find(std::string_view name) const;

    bool PairExists(const Member& first, const Member& second) const {
        if (first.HasStar || second.HasStar)
            return HasStarredLine(first.Name, second.Name);
        return first.Number && second.Number && mPairs.Contains(*first.Number, *second.Number);
    }

private:
    bool HasStarredLine(std::string_view first, std::string_view second) const;

    std::string mText;
    size_t mLineCount = 0;
    platform::NameIndex mNames;
    PairSet mPairs;

    // "a***b" is both ("a*", "b") and ("a", "*b"), so lines with stars in their names stay text. Ascending.
    std::vector<std::string_view> mStarredLines;
};

} // namespace topic
