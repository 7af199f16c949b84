#include "platform/base/LargeArray.h"

#include <cstdint>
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

} // namespace

// Only the large pages that the block fills are given to the system's large pages, so that a table of a
// few MB takes no more memory than it did.
void AdviseLargePages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // From the first large page that begins in the block, so many as it holds whole. It is only advice:
    // where the system refuses it, the pages are small.
    const std::size_t skipped = (LargePage - reinterpret_cast<std::uintptr_t>(block) % LargePage) % LargePage;
    if (bytes < skipped + LargePage)
        return;
    const std::size_t whole = (bytes - skipped) / LargePage * LargePage;
    ::madvise(static_cast<char*>(block) + skipped, whole, MADV_HUGEPAGE);
#endif
}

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
