#include "platform/base/LargeArray.h"

#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace platform {

namespace {

// The large page of x86-64 and of most 64-bit ARM systems; where pages are of another size, the advice
// below covers fewer of them or none, and the array is as fast as any other.
constexpr std::size_t LargePage = std::size_t{2} << 20;

// Only the large pages that the array fills are given to the system's large pages, so that a table of
// a few MB takes no more memory than it did.
void AdviseLargePages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const std::size_t whole = bytes / LargePage * LargePage;
    ::madvise(block, whole, MADV_HUGEPAGE); // only advice: where it is refused, the pages are small
#endif
}

} // namespace

void* AllocateLarge(std::size_t bytes) {
    if (bytes < LargePage)
        return ::operator new(bytes);
    // aligned_alloc wants a size that is a multiple of the alignment.
    void* block = std::aligned_alloc(LargePage, (bytes + LargePage - 1) / LargePage * LargePage);
    if (block == nullptr)
        throw std::bad_alloc();
    AdviseLargePages(block, bytes);
    return block;
}

void FreeLarge(void* block, std::size_t bytes) noexcept {
    if (bytes < LargePage)
        ::operator delete(block);
    else
        std::free(block); // NOLINT(cppcoreguidelines-no-malloc): it came from aligned_alloc
}

} // namespace platform
