#include "warehouse/engine/SortedValues.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <numeric>
#include <optional>

#include "platform/base/LetterCase.h"

namespace warehouse {

using namespace platform;

SortedValues::SortedValues(const EngineContext& context, std::string bytes, std::vector<std::uint32_t> starts)
    : mCount(starts.size() - 1), mBytes(std::move(bytes)), mStarts(std::move(starts)) {
    assert(mStarts.front() == 0 && mStarts.back() == mBytes.size() && std::ranges::is_sorted(mStarts));
    PutInSlots();
    for (ValueId value = 0; value < Count(); ++value) {
        if (Text(value).empty())
            mEmpty = value;
    }
    FindVariants(context);
}

// In the block itself, which the slots mostly fit without growing, so that no more memory is taken on the
// way either. Each text moves to a place at or after its own, since none is as long as a slot, and the
// texts before it lie before its slot; so they are moved from the last to the first.
void SortedValues::PutInSlots() {
    size_t longest = 0;
    for (size_t value = 0; value < mCount; ++value)
        longest = std::max<size_t>(longest, mStarts[value + 1] - mStarts[value]);
    // The narrowest power of two that holds the longest text and its length, since such slots seldom span
    // two lines of the cache; one wider than a line is no longer one read.
    constexpr size_t WidestSlot = 64;
    size_t width = 1;
    while (width <= longest)
        width *= 2;
    if (width > WidestSlot || mCount * width > mBytes.size() + mStarts.size() * sizeof mStarts[0])
        return;
    mBytes.resize(mCount * width);
    for (size_t value = mCount; value-- > 0;) {
        const size_t size = mStarts[value + 1] - mStarts[value];
        char* slot = mBytes.data() + value * width;
        std::memmove(slot, mBytes.data() + mStarts[value], size);
        slot[width - 1] = static_cast<char>(size);
    }
    mSlotWidth = width;
    mStarts = std::vector<std::uint32_t>();
}

namespace {

// Folding changes only letters from A to Z and what is not ASCII.
bool MayFold(std::string_view text) {
    return std::ranges::any_of(
        text, [](char c) { return (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80; });
}

} // namespace

// Values share a case when folding makes the same of them. Most values are what folding makes of them, so
// only the folds that change a value are kept, and the others are looked up among them.
void SortedValues::FindVariants(const EngineContext& context) {
    NameIndex folds;
    std::vector<bool> foldSizes; // whether some fold is so long
    std::vector<Variant> shared; // a case and a value, for each value that may share its case
    for (ValueId value = 0; value < Count(); ++value) {
        context.Step();
        if (!MayFold(Text(value)))
            continue;
        if (const std::string folded = FoldCase(Text(value)); folded != Text(value)) {
            shared.emplace_back(folds.Add(folded), value);
            foldSizes.resize(std::max(foldSizes.size(), folded.size() + 1));
            foldSizes[folded.size()] = true;
        }
    }
    if (shared.empty())
        return;
    const size_t changed = shared.size();
    for (ValueId value = 0, next = 0; value < Count(); ++value) {
        context.Step();
        const std::string_view text = Text(value);
        if (next < changed && shared[next].second == value) {
            ++next;
        } else if (text.size() >= foldSizes.size() || !foldSizes[text.size()]) {
            continue;
        } else if (const std::optional<ValueId> fold = folds.Find(text)) {
            shared.emplace_back(*fold, value);
        }
    }
    std::ranges::sort(shared);

    for (size_t first = 0; first < shared.size();) {
        size_t end = first + 1;
        while (end < shared.size() && shared[end].first == shared[first].first)
            ++end;
        for (size_t at = first; end - first > 1 && at < end; ++at) {
            mFirstOf.emplace_back(shared[at].second, shared[first].second);
            mFirsts.push_back(shared[first].second);
            mVariants.push_back(shared[at].second);
        }
        first = end;
    }
    std::ranges::sort(mFirstOf);
    // By first, each first's variants in their order.
    std::vector<size_t> byFirst(mFirsts.size());
    std::iota(byFirst.begin(), byFirst.end(), 0);
    std::ranges::sort(byFirst, [&](size_t a, size_t b) {
        return std::pair(mFirsts[a], mVariants[a]) < std::pair(mFirsts[b], mVariants[b]);
    });
    std::vector<ValueId> firsts;
    std::vector<ValueId> variants;
    for (const size_t at : byFirst) {
        firsts.push_back(mFirsts[at]);
        variants.push_back(mVariants[at]);
    }
    mFirsts = std::move(firsts);
    mVariants = std::move(variants);
}

ValueId SortedValues::CaseOf(ValueId value) const {
    if (mFirstOf.empty())
        return value;
    const auto found = std::lower_bound(mFirstOf.begin(), mFirstOf.end(), Variant(value, 0));
    return found != mFirstOf.end() && found->first == value ? found->second : value;
}

std::span<const ValueId> SortedValues::Variants(ValueId first) const {
    assert(CaseOf(first) == first);
    const auto [from, to] = std::equal_range(mFirsts.begin(), mFirsts.end(), first);
    return std::span(mVariants).subspan(from - mFirsts.begin(), to - from);
}

} // namespace warehouse
