/*
 * Checks the alignment of large blocks, the keeping of values and the refusal of impossible sizes.
 */
#include "engine/base/LargeBlockAllocator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <vector>

namespace
{

using Engine::LargeBlockAllocator;

TEST(LargeBlockAllocator, LargeBlocksStartOnHugePagesAndValuesAreKept)
{
    // About three million ints, 12 MiB at four bytes each.
    std::vector<int, LargeBlockAllocator<int>> large(std::size_t{3} << 20, 7);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(large.data()) % Engine::Detail::HUGE_PAGE, 0u);
    EXPECT_EQ(large.front(), 7);
    EXPECT_EQ(large.back(), 7);

    std::vector<std::string, LargeBlockAllocator<std::string>> names(3);
    // Growing past three elements moves the strings into a new block.
    names.push_back("last");
    EXPECT_THAT(names, testing::ElementsAre("", "", "", "last"));
}

TEST(LargeBlockAllocator, ASizeNoBlockCanHoldIsRefused)
{
    LargeBlockAllocator<char> allocator;
    // Rounding a size this close to the maximum up to whole pages would wrap to a small one.
    EXPECT_THROW((void)allocator.allocate(std::numeric_limits<std::size_t>::max() - 100), std::bad_alloc);
}

} // namespace
