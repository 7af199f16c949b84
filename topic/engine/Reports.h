#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "topic/engine/clsTopic.h"

namespace topic {

class clsFunctionality;

// Orders lines by the bytes of one field. Equal keys keep their order; a missing field counts as empty.
void SortByColumn(std::vector<std::string_view>& lines, int column);

// Writes a topic's report: the warehouse table's header, then for each member the rows whose key column
// holds its name. Both members give the report's text and tell of their own failures.
class Reports {
public:
    explicit Reports(clsFunctionality& engine) : mEngine(engine) {}

    // For the selected topic. After each member the file holds the report so far and messages have run, so
    // Stop and Key take effect from the next member.
    std::string Generate(const AtomsRef& atoms);

    std::string Sort(const iTopic& topic);

    bool IsGenerating() const { return mGenerating; }

private:
    clsFunctionality& mEngine;
    bool mGenerating = false;
    std::uint64_t mSaveCount = 0; // tells a generation that another command has written meanwhile
};

} // namespace topic
