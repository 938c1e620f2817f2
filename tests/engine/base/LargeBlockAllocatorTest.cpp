#include "engine/base/LargeBlockAllocator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

using Engine::LargeBlockAllocator;

TEST(LargeBlockAllocator, LargeBlocksStartOnHugePagesAndValuesAreKept)
{
    std::vector<int, LargeBlockAllocator<int>> large(std::size_t{3} << 20, 7);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(large.data()) % Engine::Detail::HUGE_PAGE, 0u);
    EXPECT_EQ(large.front(), 7);
    EXPECT_EQ(large.back(), 7);

    std::vector<std::string, LargeBlockAllocator<std::string>> names(3);
    names.push_back("last");
    EXPECT_THAT(names, testing::ElementsAre("", "", "", "last"));
}

} // namespace
