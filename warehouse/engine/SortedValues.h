#pragma once

#include <cassert>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/NameIndex.h"
#include "platform/base/Prefetch.h"
#include "warehouse/engine/EngineContext.h"

namespace warehouse {

using ValueId = platform::NameIndex::Id;

// The distinct values of one side of the mart, numbered in their order, so that numbers compare as the
// lines do in which they are followed by the ending. Values equal without regard to letter case are
// variants of one another; the first of them numbers them all.
//
// The files are written in an order that reads the texts of one side at random, so it is the reads of
// texts that writing them waits for. The texts are kept in one block with the start of each; but where
// they are all short, each stands in a slot of one width for all instead, its length in the slot's last
// byte, so that a text is one read rather than two, its start and then its bytes. That layout is taken
// only where it needs no more room than the starts and the block.
class SortedValues {
public:
    SortedValues() = default;

    // The texts, in their order, stand in `bytes`, each from its start to the next: `starts` has one more.
    // Lets messages run while it finds the variants.
    SortedValues(const EngineContext& context, std::string bytes, std::vector<std::uint32_t> starts);

    size_t Count() const { return mCount; }
    std::string_view Text(ValueId value) const {
        assert(value < mCount);
        if (mSlotWidth != 0) {
            const char* slot = SlotOf(value);
            return {slot, static_cast<unsigned char>(slot[mSlotWidth - 1])};
        }
        return {mBytes.data() + mStarts[value], mStarts[value + 1] - mStarts[value]};
    }

    // Start fetching what Text reads, which is scattered over a block too large for the cache: first the
    // value's place, then, once that has come, its bytes. A slot is both, so it is fetched by the first.
    void PrefetchPlace(ValueId value) const {
        platform::Prefetch(mSlotWidth != 0 ? static_cast<const void*>(SlotOf(value)) : &mStarts[value]);
    }
    void PrefetchBytes(ValueId value) const {
        if (mSlotWidth == 0)
            platform::Prefetch(mBytes.data() + mStarts[value]);
    }

    // Whether it is the empty text.
    bool IsEmpty(ValueId value) const { return value == mEmpty; }

    // The first of the value's variants; the value itself when it has none.
    ValueId CaseOf(ValueId value) const;

    // All variants of a first one in their order, or none when it has no other.
    std::span<const ValueId> Variants(ValueId first) const;

private:
    using Variant = std::pair<ValueId, ValueId>;

    const char* SlotOf(ValueId value) const { return mBytes.data() + size_t{value} * mSlotWidth; }

    // Moves the texts into slots where that takes no more room.
    void PutInSlots();
    void FindVariants(const EngineContext& context);

    size_t mCount = 0;
    std::string mBytes; // the texts one after another, or their slots
    std::vector<std::uint32_t> mStarts{0};
    size_t mSlotWidth = 0; // 0 while the texts stand one after another
    ValueId mEmpty = UINT32_MAX;
    // Only the values that have variants, which are few: each with its first, by value, and the firsts
    // with each of their variants, by first.
    std::vector<Variant> mFirstOf;
    std::vector<ValueId> mFirsts;
    std::vector<ValueId> mVariants;
};

} // namespace warehouse
