#include "platform/base/NameIndex.h"

#include <algorithm>
#include <array>

#define XXH_INLINE_ALL // short names gain most from an inline hash
#include <xxhash.h>

#include "platform/base/Error.h"
#include "platform/base/Prefetch.h"
#include "platform/base/Text.h"

namespace platform {

// A lookup waits for memory three times in a row: for the slot, the name's place and its bytes. A batch of
// names goes through each of those waits together.
template <typename Lookup>
auto NameIndex::LookUpAll(std::span<const std::string_view> names, Lookup lookUp) const {
    constexpr size_t BatchSize = 128;
    std::vector<decltype(lookUp({}, 0))> results;
    results.reserve(names.size());
    std::array<std::uint32_t, BatchSize> hashes{};
    std::array<Id, BatchSize> likely{};
    while (!names.empty()) {
        const size_t count = std::min(BatchSize, names.size());
        const size_t mask = mSlots.size() - 1;
        for (size_t i = 0; i < count; ++i) {
            hashes[i] = HashOf(names[i]);
            Prefetch(&mSlots[hashes[i] & mask]);
        }
        for (size_t i = 0; i < count; ++i) {
            size_t at = hashes[i] & mask;
            while (mSlots[at].Number != Unused && mSlots[at].Hash != hashes[i])
                at = (at + 1) & mask;
            likely[i] = mSlots[at].Number == Unused ? 0 : mSlots[at].Number;
            Prefetch(&mStarts[likely[i]]);
        }
        for (size_t i = 0; i < count; ++i)
            Prefetch(mBytes.data() + mStarts[likely[i]]);
        for (size_t i = 0; i < count; ++i)
            results.push_back(lookUp(names[i], hashes[i]));
        names = names.subspan(count);
    }
    return results;
}

std::vector<NameIndex::Id> NameIndex::AddAll(std::span<const std::string_view> names) {
    return LookUpAll(names, [this](std::string_view name, std::uint32_t hash) { return Add(name, hash); });
}

std::vector<std::optional<NameIndex::Id>> NameIndex::FindAll(std::span<const std::string_view> names) const {
    return LookUpAll(names, [this](std::string_view name, std::uint32_t hash) { return Find(name, hash); });
}

NameIndex::Id NameIndex::Add(std::string_view name, std::uint32_t hash) {
    Slot& slot = mSlots[SlotOf(name, hash)];
    if (slot.Number != Unused)
        return slot.Number;

    if (Count() >= Unused) // numbers are 32-bit, and that one marks a free slot
        throw Error::Overflow();
    const auto id = static_cast<Id>(Count());
    mBytes.resize(mStarts.back()); // drops what an Add that ran out of memory left behind
    mBytes += name;
    mStarts.push_back(mBytes.size());
    slot = {hash, id};
    if (Count() * 2 > mSlots.size())
        Grow();
    return id;
}

std::optional<NameIndex::Id> NameIndex::Find(std::string_view name, std::uint32_t hash) const {
    const Id id = mSlots[SlotOf(name, hash)].Number;
    return id == Unused ? std::nullopt : std::optional(id);
}

// XXH3, which takes eight bytes and more at a time, with the high half folded in because the low bits choose
// the slot. Without regard to case it hashes the folded name; most names need no folding, and are hashed as
// they stand.
std::uint32_t NameIndex::HashOf(std::string_view name) const {
    const auto hash = [](std::string_view text) {
        const XXH64_hash_t wide = XXH3_64bits(text.data(), text.size());
        return static_cast<std::uint32_t>(wide ^ (wide >> 32));
    };
    if (mLetterCase == LetterCase::Counts)
        return hash(name);
    bool folded = true; // no capital and no byte beyond ASCII
    for (const char c : name)
        folded &= static_cast<unsigned char>(c) < 0x80 && ToAsciiLower(c) == c;
    if (folded)
        return hash(name);
    std::string text(name);
    const auto ascii =
        std::ranges::find_if(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    std::transform(text.begin(), ascii, text.begin(), ToAsciiLower);
    text.replace(ascii, text.end(), FoldCase({ascii, text.end()}));
    return hash(text);
}

size_t NameIndex::SlotOf(std::string_view name, std::uint32_t hash) const {
    const size_t mask = mSlots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = mSlots[at];
        if (slot.Number == Unused)
            return at;
        if (slot.Hash != hash)
            continue;
        const std::string_view held = Name(slot.Number);
        if (held == name || (mLetterCase == LetterCase::Ignored && EqualsNoCase(held, name)))
            return at;
    }
}

void NameIndex::Grow() {
    std::vector<Slot> slots(mSlots.size() * 2);
    const size_t mask = slots.size() - 1;
    for (const Slot& slot : mSlots) {
        if (slot.Number == Unused)
            continue;
        size_t at = slot.Hash & mask;
        while (slots[at].Number != Unused)
            at = (at + 1) & mask;
        slots[at] = slot;
    }
    mSlots = std::move(slots);
}

} // namespace platform
