#pragma once

#include <string_view>

namespace platform {

// Starts fetching memory that will be needed shortly, so that the waits for many scattered places overlap.
inline void Prefetch([[maybe_unused]] const void* address) {
#ifdef __GNUC__
    __builtin_prefetch(address);
#endif
}

// Both ends and the middle, which is all of a short text; a longer one is fetched ahead as it is read.
inline void PrefetchText(std::string_view text) {
    for (const size_t at : {size_t{0}, text.size() / 2, text.size()})
        Prefetch(text.data() + at);
}

} // namespace platform
