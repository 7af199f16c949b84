#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/LargeArray.h"
#include "platform/base/NameIndex.h"
#include "platform/base/Prefetch.h"
#include "platform/base/Text.h"
#include "warehouse/engine/EngineContext.h"

namespace warehouse {

using ValueId = platform::NameIndex::Id;

// A number as it lies in memory with its highest byte first, and back: on a machine that puts the lowest
// first, its bytes in the opposite order.
inline std::uint64_t HighestByteFirst(std::uint64_t number) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t Bytes = 0x00FF'00FF'00FF'00FF;
        constexpr std::uint64_t Pairs = 0x0000'FFFF'0000'FFFF;
        number = (number & Bytes) << 8 | (number >> 8 & Bytes);
        number = (number & Pairs) << 16 | (number >> 16 & Pairs);
        number = number << 32 | number >> 32;
    }
    return number;
}

// The 8 bytes at `bytes` as one number whose highest byte comes first.
inline std::uint64_t EightBytes(const char* bytes) {
    std::uint64_t number = 0;
    std::memcpy(&number, bytes, sizeof number);
    return HighestByteFirst(number);
}

// The other way: the bytes of such a number, put at `bytes`.
inline void PutEightBytes(std::uint64_t number, char* bytes) {
    number = HighestByteFirst(number);
    std::memcpy(bytes, &number, sizeof number);
}

// The first 8 bytes of `text` and then `rest`, as one number whose highest byte comes first; zeros where
// both have ended. Numbers compare as the texts' starts do.
inline std::uint64_t FirstBytes(std::string_view text, std::string_view rest) {
    if (text.size() >= sizeof(std::uint64_t))
        return EightBytes(text.data());
    std::uint64_t start = 0;
    size_t taken = 0;
    for (const std::string_view piece : {text, rest}) {
        for (size_t at = 0; at < piece.size() && taken < sizeof start; ++at, ++taken)
            start = start << 8 | static_cast<unsigned char>(piece[at]);
    }
    return taken == 0 ? 0 : start << 8 * (sizeof start - taken);
}

// The numbers below `count` in the order of their texts, each followed by `ending`, by unsigned byte. Lets
// messages run. Most texts differ in their first eight bytes, so those are compared as one number first.
// The texts must differ.
template <typename TextOf>
platform::LargeVector<ValueId> OrderOf(const EngineContext& context, size_t count, std::string_view ending,
                                       const TextOf& textOf) {
    constexpr size_t ComparisonsPerPump = 4096;
    // The start in two halves, so that an entry takes 12 bytes rather than 16.
    struct Entry {
        std::uint32_t High;
        std::uint32_t Low;
        ValueId Id;
    };
    platform::LargeVector<Entry> entries(count);
    for (ValueId id = 0; id < count; ++id) {
        const std::uint64_t start = FirstBytes(textOf(id), ending);
        entries[id] = {static_cast<std::uint32_t>(start >> 32), static_cast<std::uint32_t>(start), id};
    }
    size_t comparisons = 0;
    const auto before = [&](const Entry& a, const Entry& b) {
        if (++comparisons % ComparisonsPerPump == 0)
            context.RunMessages();
        if (a.High != b.High || a.Low != b.Low)
            return std::pair(a.High, a.Low) < std::pair(b.High, b.Low);
        const std::string_view x = textOf(a.Id);
        const std::string_view y = textOf(b.Id);
        const size_t common = std::min(x.size(), y.size());
        if (const int order = x.substr(0, common).compare(y.substr(0, common));
            order != 0 || x.size() == y.size())
            return order < 0;
        // The shorter goes on with the ending where the longer goes on with its own rest.
        return x.size() < y.size() ? ending.compare(platform::Concat(y.substr(common), ending)) < 0
                                   : ending.compare(platform::Concat(x.substr(common), ending)) > 0;
    };
    // Numbers that are in the order of their texts already, as those of sorted values given another ending
    // mostly are, need not be sorted.
    if (!std::ranges::is_sorted(entries, before))
        std::ranges::sort(entries, before);
    platform::LargeVector<ValueId> order(count);
    std::ranges::transform(entries, order.begin(), &Entry::Id);
    return order;
}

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
    void PrefetchText(ValueId value) const {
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

// Calls `visit` with each number below `count`, while fetching ahead the texts of the values that
// `valueAt` gives for the numbers to come.
template <typename ValueAt, typename Visitor>
void ForEachAhead(const SortedValues& values, size_t count, const ValueAt& valueAt, Visitor&& visit) {
    constexpr size_t Ahead = 16;
    for (size_t at = 0; at < count; ++at) {
        if (at + 2 * Ahead < count)
            values.PrefetchPlace(valueAt(at + 2 * Ahead));
        if (at + Ahead < count)
            values.PrefetchText(valueAt(at + Ahead));
        visit(at);
    }
}

} // namespace warehouse
