#pragma once

#include <cstddef>
#include <vector>

namespace platform {

// The large page of x86-64 and of most 64-bit ARM systems; where pages are of another size, fewer of them
// or none are given to the system's large pages, and an array is as fast as any other.
inline constexpr std::size_t LargePage = std::size_t{2} << 20;

// Storage for arrays of millions of entries that are read and written out of order. Where the system has
// large memory pages, the whole large pages of such an array lie on them: it faults in hundreds of times
// less often, and a read at random far less often misses the processor's cache of addresses. Smaller
// arrays come from the heap as any. A block of a large page or more begins where a large page does; it is
// freed with the size it was asked for.
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* block, std::size_t bytes) noexcept;

// Gives the whole large pages within a block that is not yet written, such as a text's reserved room, to
// the system's large pages; a block that holds none is left as it is.
void AdviseLargePages(void* block, std::size_t bytes);

// Has the system give the whole large pages within a block their memory now, as a first write would one
// page after another: threads that each ask for a part of a fresh block take its pages side by side. The
// contents stay as they were. Where the system cannot, nothing is done.
void PopulateLargePages(void* block, std::size_t bytes);

template <typename T>
struct LargeAllocator {
    using value_type = T;

    LargeAllocator() = default;
    template <typename U>
    LargeAllocator(const LargeAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(AllocateLarge(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { FreeLarge(block, count * sizeof(T)); }

    friend bool operator==(const LargeAllocator& /*a*/, const LargeAllocator& /*b*/) = default;
};

template <typename T>
using LargeVector = std::vector<T, LargeAllocator<T>>;

} // namespace platform
