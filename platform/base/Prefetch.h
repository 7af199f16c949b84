#pragma once

#include <cassert>
#include <cstddef>
#include <string_view>

namespace platform {

// Starts fetching memory that will be needed shortly, so that the waits for many scattered places overlap.
//
// Written as the instruction itself where the system is known: the compiler's own prefetch is dropped
// when it stands under a condition and its address is read there, as that of a text is read from the
// text's start.
inline void Prefetch([[maybe_unused]] const void* address) {
#if defined(__GNUC__) && defined(__x86_64__)
    asm volatile("prefetcht0 (%0)" : : "r"(address));
#elif defined(__GNUC__) && defined(__aarch64__)
    asm volatile("prfm pldl1keep, [%0]" : : "r"(address));
#elif defined(__GNUC__)
    __builtin_prefetch(address);
#endif
}

// Both ends and the middle, which is all of a short text; a longer one is fetched ahead as it is read.
inline void PrefetchText(std::string_view text) {
    for (const size_t at : {size_t{0}, text.size() / 2, text.size()})
        Prefetch(text.data() + at);
}

// How many steps ahead a loop over scattered places fetches them: far enough that a fetch has come when
// the step that reads it is reached, near enough that it is still in the cache then.
inline constexpr std::size_t PrefetchDistance = 16;

// Calls `visit` with each step from `from` to below `to`, having called `fetch` with the step
// PrefetchDistance ahead, while that is below `fetchTo`: so `fetch` starts fetching what `visit` reads at
// that step. `fetchTo` may lie beyond `to` where the steps after go on reading the same way.
template <typename Fetch, typename Visit>
void ForEachAhead(std::size_t from, std::size_t to, std::size_t fetchTo, const Fetch& fetch, Visit&& visit) {
    assert(to <= fetchTo);
    for (std::size_t at = from; at < to; ++at) {
        if (at + PrefetchDistance < fetchTo)
            fetch(at + PrefetchDistance);
        visit(at);
    }
}

// The same where a step reads what it finds at a place that is scattered too: `fetchPlace` is called twice
// as far ahead, and `fetchData`, which reads the place, PrefetchDistance ahead, when the place has come.
template <typename FetchPlace, typename FetchData, typename Visit>
void ForEachAhead(std::size_t from, std::size_t to, std::size_t fetchTo, const FetchPlace& fetchPlace,
                  const FetchData& fetchData, Visit&& visit) {
    assert(to <= fetchTo);
    for (std::size_t at = from; at < to; ++at) {
        if (at + 2 * PrefetchDistance < fetchTo)
            fetchPlace(at + 2 * PrefetchDistance);
        if (at + PrefetchDistance < fetchTo)
            fetchData(at + PrefetchDistance);
        visit(at);
    }
}

} // namespace platform
