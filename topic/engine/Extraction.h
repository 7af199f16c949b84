#pragma once

#include <string>
#include <string_view>

namespace topic {

class clsFunctionality;

enum class Extracted { Saved, Declined, Failed };

// Makes the members files from which topics are loaded; it makes no topics. It asks before it replaces a
// file, tells of its own failures, and writes only under a name that is one valid folder name.
class Extraction {
public:
    explicit Extraction(clsFunctionality& engine) : mEngine(engine) {}

    // A top topic of every name in the pairs, each at a random degree.
    Extracted FromPairs(std::string_view topicName);

    // A child of the selected topic: its members within its segment, or those in none of its other children.
    Extracted FromSegment(std::string_view topicName);
    Extracted FromResidue(std::string_view topicName);

    // The text that FromPairs made last, saved or not.
    const std::string& AtomsStringBuffer() const { return mAtomsStringBuffer; }

private:
    clsFunctionality& mEngine;
    std::string mAtomsStringBuffer;
};

} // namespace topic
