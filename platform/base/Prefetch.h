#pragma once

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

} // namespace platform
