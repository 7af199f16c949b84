#include "warehouse/engine/QuickSort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/base/Error.h"
#include "platform/base/Numbers.h"

namespace warehouse {

using namespace platform;

namespace {

constexpr int CallsPerProgress = 100;

// Lines in random order go some three levels deep for each doubling of their number. Deeper than this,
// the order defeats the middle pivot.
constexpr int LevelsPerDoubling = 4;

// Lines that the partition looks at together.
constexpr int Block = 32;

// Quicksort on the middle line, falling back to heapsort where the order defeats that pivot (introsort).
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
        if (progress.empty())
            SwapInBlocks(pivot, i, j);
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

    // Block partitioning (BlockQuicksort, Edelkamp and Weiss).
    // Makes the swaps of the partition's loop, looking at a block of lines at a time: in their turn, the
    // lines from the left that are not below the pivot pair off with those from the right that are not
    // above it, as the loop pairs them. A block is looked at without a branch for each line, of which the
    // processor would guess half wrong in random order. The blocks from either end shrink as they meet, and
    // never overlap. It leaves `i` and `j` at the first lines not yet swapped that would stop the loop, or
    // at the first not looked at, and the lines between as they were: so the loop ends with the same swaps
    // and the same `i` and `j` as it would have from the start.
    void SwapInBlocks(const Line& pivot, int& i, int& j) const {
        std::array<std::uint8_t, Block> left{};
        std::array<std::uint8_t, Block> right{};
        int leftStart = 0;
        int leftCount = 0;
        int leftTaken = 0;
        int rightStart = 0;
        int rightCount = 0;
        int rightTaken = 0;
        // [i, j] is what no block has looked at.
        while (true) {
            if (leftTaken == leftCount) {
                // In 64 bits, since j + 2 can pass the largest int.
                const auto size =
                    static_cast<int>(std::min<std::int64_t>(Block, (std::int64_t{j} - i + 2) / 2));
                if (size <= 0)
                    break;
                leftStart = i;
                leftCount = leftTaken = 0;
                for (int at = 0; at < size; ++at) {
                    left[leftCount] = static_cast<std::uint8_t>(at);
                    leftCount += static_cast<int>(!(Lines[i + at] < pivot));
                }
                i += size;
            }
            if (rightTaken == rightCount) {
                const int size = std::min(Block, j - i + 1);
                if (size <= 0)
                    break;
                rightStart = j;
                rightCount = rightTaken = 0;
                for (int at = 0; at < size; ++at) {
                    right[rightCount] = static_cast<std::uint8_t>(at);
                    rightCount += static_cast<int>(!(pivot < Lines[j - at]));
                }
                j -= size;
            }
            const int pairs = std::min(leftCount - leftTaken, rightCount - rightTaken);
            for (int pair = 0; pair < pairs; ++pair)
                std::swap(Lines[leftStart + left[leftTaken + pair]],
                          Lines[rightStart - right[rightTaken + pair]]);
            leftTaken += pairs;
            rightTaken += pairs;
        }
        if (leftTaken < leftCount)
            i = leftStart + left[leftTaken];
        if (rightTaken < rightCount)
            j = rightStart - right[rightTaken];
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

void SortLines(EngineContext& context, std::span<MartLine> lines, int first) {
    SortFrom(context, lines, first);
}

std::string SortProgressText(double done, double total) {
    return "Sort percentage remaining: " + NumberText(std::nearbyint((1 - done / total) * 10000) / 100);
}

} // namespace warehouse
