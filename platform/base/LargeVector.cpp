#include "platform/base/LargeVector.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace platform {

namespace {

// How far from `place` the next large page begins, if it does not begin there.
[[maybe_unused]] std::size_t ToLargePage(const void* place) {
    return (LargePage - reinterpret_cast<std::uintptr_t>(place) % LargePage) % LargePage;
}

std::size_t WholeLargePages(std::size_t bytes) {
    return (bytes + LargePage - 1) / LargePage * LargePage;
}

#ifdef __linux__
// Gives the system `advice` for the large pages that lie whole in the block: from the first that begins
// in it, so many as it holds whole. It is only advice: where the system refuses it, nothing changes.
[[maybe_unused]] void AdviseWholeLargePages(void* block, std::size_t bytes, int advice) {
    const std::size_t skipped = ToLargePage(block);
    if (bytes < skipped + LargePage)
        return;
    const std::size_t whole = (bytes - skipped) / LargePage * LargePage;
    ::madvise(static_cast<char*>(block) + skipped, whole, advice);
}
#endif

} // namespace

// Only the large pages that the block fills are given to the system's large pages, so that a table of a
// few MB takes no more memory than it did; where the system refuses, the pages are small.
void AdviseLargePages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    AdviseWholeLargePages(block, bytes, MADV_HUGEPAGE);
#endif
}

void PopulateLargePages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    AdviseWholeLargePages(block, bytes, MADV_POPULATE_WRITE);
#endif
}

// A large block is mapped on its own where the system allows, rather than carved aligned out of the heap: the
// heap could reuse the room that such a block left only for one as large again, and an export's arrays then
// took a sixth more memory at its peak. A mapped block's room goes back to the system when it is freed.
void* AllocateLarge(std::size_t bytes) {
    if (bytes < LargePage)
        return ::operator new(bytes);
    const std::size_t size = WholeLargePages(bytes);
#ifdef __linux__
    // One large page more than the block, so that it can begin where a large page does; the rest is unmapped.
    void* mapped =
        ::mmap(nullptr, size + LargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const std::size_t before = ToLargePage(mapped);
    char* block = static_cast<char*>(mapped) + before;
    if (before > 0)
        ::munmap(mapped, before);
    ::munmap(block + size, LargePage - before);
#else
    void* block = std::aligned_alloc(LargePage, size);
    if (block == nullptr)
        throw std::bad_alloc();
#endif
    AdviseLargePages(block, bytes);
    return block;
}

void FreeLarge(void* block, std::size_t bytes) noexcept {
    if (bytes < LargePage) {
        ::operator delete(block);
        return;
    }
#ifdef __linux__
    ::munmap(block, WholeLargePages(bytes));
#else
    std::free(block); // NOLINT(cppcoreguidelines-no-malloc): it came from aligned_alloc
#endif
}

} // namespace platform
