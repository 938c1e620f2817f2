/*
 * Serves requests below HUGE_PAGE from operator new and larger ones from aligned_alloc. The byte
 * count alone picks the path, so ReleaseLargeBlock must be given the same count as the allocation,
 * or the block goes back to the wrong heap function.
 */
#include "engine/base/LargeBlockAllocator.h"

#include <cstdlib>
#include <limits>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Engine::Detail
{

namespace
{
std::size_t RoundedToHugePages(std::size_t bytes)
{
    // Rounds up to a whole multiple: 3 MiB becomes 4 MiB, while 2 MiB stays as it is.
    return (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
}
} // namespace

void* AllocateLargeBlock(std::size_t bytes)
{
    if (bytes < HUGE_PAGE)
        return ::operator new(bytes);
    // Near the top of the range the rounding sum would wrap round to a tiny size.
    if (bytes > std::numeric_limits<std::size_t>::max() - HUGE_PAGE)
        throw std::bad_alloc();
    std::size_t rounded = RoundedToHugePages(bytes);
    void* block = std::aligned_alloc(HUGE_PAGE, rounded);
    if (!block)
        throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only a hint: the result is ignored because the block works with ordinary pages too.
    madvise(block, rounded, MADV_HUGEPAGE);
#endif
    return block;
}

void ReleaseLargeBlock(void* block, std::size_t bytes) noexcept
{
    if (bytes < HUGE_PAGE)
    {
        ::operator delete(block);
        return;
    }
    std::free(block);
}

} // namespace Engine::Detail
