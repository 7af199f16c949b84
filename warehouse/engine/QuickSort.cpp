#include "warehouse/engine/QuickSort.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/base/Error.h"
#include "platform/base/Numbers.h"

namespace warehouse {

using namespace platform;

namespace {

constexpr int CallsPerProgress = 100;

// Lines in random order go some three levels deep for each doubling of their number. Deeper than this,
// the order defeats the middle pivot.
constexpr int LevelsPerDoubling = 4;

template <typename Line>
struct QuickSort {
    EngineContext& Context;
    std::span<Line> Lines;
    int& Calls;
    int MostCalls;

    void Sort(int low, int high, int levelsLeft) const {
        ++Calls;
        Context.CancelSort = false;
        if (levelsLeft == 0)
            return HeapSort(low, high);

        const std::string progress = Calls % CallsPerProgress == 0 ? SortProgressText(Calls, MostCalls) : "";
        const Line pivot = Lines[low + (high - low) / 2];
        int i = low;
        int j = high;
        while (i <= j) {
            while (i < high && Lines[i] < pivot)
                ++i;
            while (j > low && pivot < Lines[j])
                --j;
            if (i > j)
                break;
            std::swap(Lines[i++], Lines[j--]);
            if (!progress.empty())
                Context.Events.Progress(progress);
        }
        Context.RunMessages();

        if (low < j)
            Sort(low, j, levelsLeft - 1);
        if (i < high)
            Sort(i, high, levelsLeft - 1);
    }

    void HeapSort(int low, int high) const {
        std::span<Line> heap = Lines.subspan(low, high - low + 1);
        std::ranges::make_heap(heap);
        for (; !heap.empty(); heap = heap.first(heap.size() - 1)) {
            std::ranges::pop_heap(heap);
            Context.RunMessages();
        }
    }
};

template <typename Line>
void Sort(EngineContext& context, std::span<Line> lines, int inLow, int inHi, int& ndx, int maxNdx) {
    if (lines.empty() || inLow < 0 || inHi >= std::ssize(lines))
        throw Error::OutOfRange();
    const auto doublings = static_cast<int>(std::bit_width(lines.size()));
    if (inLow <= inHi)
        QuickSort<Line>{context, lines, ndx, maxNdx}.Sort(inLow, inHi, LevelsPerDoubling * doublings);
    else
        context.CancelSort = false;
}

template <typename Line>
void SortFrom(EngineContext& context, std::span<Line> lines, int first) {
    const int last = static_cast<int>(lines.size()) - 1;
    int calls = 0;
    Sort(context, lines, first, last, calls, last);
}

} // namespace

void QuickSortVariants(EngineContext& context, std::span<std::string_view> lines, int inLow, int inHi,
                       int& ndx, int maxNdx) {
    Sort(context, lines, inLow, inHi, ndx, maxNdx);
}

void SortLines(EngineContext& context, std::span<std::string_view> lines, int first) {
    SortFrom(context, lines, first);
}

void SortLines(EngineContext& context, std::span<std::uint64_t> lines, int first) {
    SortFrom(context, lines, first);
}

std::string SortProgressText(double done, double total) {
    return "Sort percentage remaining: " + NumberText(std::nearbyint((1 - done / total) * 10000) / 100);
}

} // namespace warehouse
