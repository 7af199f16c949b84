#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "warehouse/engine/EngineContext.h"
#include "warehouse/engine/iFnWhse.h"

namespace warehouse {

// The engine's operations on plain texts and lists of them.
class iFnTransforms {
public:
    iFnTransforms(EngineContext& context, iFnWhse& whse) : mContext(context), mWhse(whse) {}

    // Strips the line ends from the end of the text and takes it as the table; gives Loaded.
    bool DeserializeWhse(std::string& tabularString);

    // See QuickSort.h.
    void QuickSortVariants(std::span<std::string_view> vArray, int inLow, int inHi, int& ndx, int maxNdx);

    // The pairs of one group, given as its key and values with TABs between: each value with every later
    // one. None once Stop has been typed.
    std::vector<std::string> Combinatorics(std::string_view tabularString) const;

    // A line for each column: its number, a TAB and its name. Throws Error when there is none.
    std::string EnumeratedColumnNames(const std::vector<std::string>& headerArray) const;

private:
    EngineContext& mContext;
    iFnWhse& mWhse;
};

} // namespace warehouse
