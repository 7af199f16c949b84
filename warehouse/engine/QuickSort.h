#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "warehouse/engine/EngineContext.h"
#include "warehouse/engine/MartLine.h"

namespace warehouse {

// Sorts the lines from `inLow` to `inHi` by unsigned byte, in n log n time whatever their order. Each
// partition counts in `ndx` and lets messages run; every hundredth raises progress on the scale of `maxNdx`.
// Stop never shortens it. Throws Error when the range lies outside the lines, as it does when there are none.
void QuickSortVariants(EngineContext& context, std::span<std::string_view> lines, int inLow, int inHi,
                       int& ndx, int maxNdx);

// The same from `first` to the last line.
void SortLines(EngineContext& context, std::span<std::string_view> lines, int first = 0);

// The same for lines that stand for themselves as numbers in their order: the sort partitions, reports and
// lets messages run just as it does for their text.
void SortLines(EngineContext& context, std::span<std::uint64_t> lines, int first = 0);
void SortLines(EngineContext& context, std::span<MartLine> lines, int first = 0);

std::string SortProgressText(double done, double total);

} // namespace warehouse
