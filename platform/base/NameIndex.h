#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/LetterCase.h"
#include "platform/base/Prefetch.h"

namespace platform {

// Numbers distinct texts from 0 in the order they are first added, so that big tables can work on numbers.
// It keeps its own copy of each text, in the spelling first seen.
class NameIndex {
public:
    using Id = std::uint32_t;

    explicit NameIndex(LetterCase letterCase = LetterCase::Counts) : mLetterCase(letterCase) {}

    // The name's number; a new name gets the former Count().
    Id Add(std::string_view name) { return Add(name, HashOf(name)); }
    std::optional<Id> Find(std::string_view name) const { return Find(name, HashOf(name)); }

    // The same for each name in turn, and several times faster in an index too large for the cache.
    std::vector<Id> AddAll(std::span<const std::string_view> names);
    std::vector<std::optional<Id>> FindAll(std::span<const std::string_view> names) const;

    size_t Count() const { return mStarts.size() - 1; }

    // Valid until the next Add.
    std::string_view Name(Id id) const {
        return {mBytes.data() + mStarts[id], mStarts[id + 1] - mStarts[id]};
    }

    // Start fetching what Name reads, for names read in a scattered order: first the name's place, then,
    // once that has come, its bytes.
    void PrefetchPlace(Id id) const { Prefetch(&mStarts[id]); }
    void PrefetchName(Id id) const { PrefetchText(Name(id)); }

private:
    static constexpr Id Unused = UINT32_MAX;
    struct Slot {
        std::uint32_t Hash = 0;
        Id Number = Unused;
    };

    Id Add(std::string_view name, std::uint32_t hash);
    std::optional<Id> Find(std::string_view name, std::uint32_t hash) const;
    template <typename Lookup>
    auto LookUpAll(std::span<const std::string_view> names, Lookup lookUp) const;

    std::uint32_t HashOf(std::string_view name) const;
    size_t SlotOf(std::string_view name, std::uint32_t hash) const;
    void Grow();

    LetterCase mLetterCase;
    std::string mBytes;
    std::vector<size_t> mStarts{0};
    std::vector<Slot> mSlots{16}; // open addressing; a power of two, at most half full
};

} // namespace platform
