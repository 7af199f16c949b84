#include "platform/base/NameIndex.h"

#include <algorithm>
#include <array>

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

// FNV-1a, with the high half folded in because the low bits choose the slot. Without regard to case it
// hashes the folded name, and folds inline as long as the name is ASCII.
std::uint32_t NameIndex::HashOf(std::string_view name) const {
    std::uint64_t hash = 0xCBF29CE484222325;
    const auto add = [&hash](char c) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3;
    };
    if (mLetterCase == LetterCase::Counts) {
        std::ranges::for_each(name, add);
    } else {
        for (size_t at = 0; at < name.size(); ++at) {
            if (static_cast<unsigned char>(name[at]) >= 0x80) {
                std::ranges::for_each(FoldCase(name.substr(at)), add);
                break;
            }
            add(ToAsciiLower(name[at]));
        }
    }
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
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
