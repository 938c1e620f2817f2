/*
 * Checks conversions between bit indices and masks, tests for contained bits, rotation within a
 * limited width, and binary text. Masks are plain 32-bit ints, so the sign bit and negative values
 * are part of the cases.
 */
#include "framework/core/helpers/BitmaskHelper.h"

#include <gtest/gtest.h>

namespace
{

using Zemu::Helpers::BitmaskHelper;

enum class Flags
{
    None = 0,
    A = 1,
    B = 2,
    C = 4,
};

TEST(BitmaskHelper, IndicesAndCounts)
{
    EXPECT_EQ(BitmaskHelper::BitfieldToIndex(0), -1);
    // A negative mask gives -1 just like an empty one, although it has bits set.
    EXPECT_EQ(BitmaskHelper::BitfieldToIndex(-4), -1);
    EXPECT_EQ(BitmaskHelper::BitfieldToIndex(8), 3);
    // With several bits set the highest one counts: 9 is 1001, so the index is 3.
    EXPECT_EQ(BitmaskHelper::BitfieldToIndex(9), 3);
    // Indices wrap at 32: 33 acts as 1, and 34 below acts as 2.
    EXPECT_EQ(BitmaskHelper::IndexToBitfield(33), 2);
    EXPECT_EQ(BitmaskHelper::IndexToBitfield(31), INT32_MIN);
    EXPECT_EQ(BitmaskHelper::CountSetBits(-1), 32);
    EXPECT_EQ(BitmaskHelper::CountSetBits(5), 2);
    EXPECT_TRUE(BitmaskHelper::HasIndex(4, 34));
    EXPECT_TRUE(BitmaskHelper::HasAllBits(7, 5));
    EXPECT_FALSE(BitmaskHelper::HasAllBits(4, 5));
    EXPECT_TRUE(BitmaskHelper::HasAnyBits(4, 5));
    EXPECT_TRUE(BitmaskHelper::Contains(static_cast<Flags>(3), Flags::B));
    // All bits asked for must be present; A alone does not contain A and B together.
    EXPECT_FALSE(BitmaskHelper::Contains(Flags::A, static_cast<Flags>(3)));
}

TEST(BitmaskHelper, CarouselsRotateWithinTheLowBits)
{
    // In a width of four, 0001 turned right wraps to 1000, and turned left becomes 0010.
    EXPECT_EQ(BitmaskHelper::CarouselRight(1, 4), 8);
    EXPECT_EQ(BitmaskHelper::CarouselLeft(8, 4), 1);
    EXPECT_EQ(BitmaskHelper::CarouselLeft(1, 4), 2);
    EXPECT_EQ(BitmaskHelper::CarouselRight(2, 1), 1);
}

TEST(BitmaskHelper, BinaryTexts)
{
    EXPECT_EQ(BitmaskHelper::ToBinaryString(5, 8), "00000101");
    EXPECT_EQ(BitmaskHelper::ToBinaryString(5), "101");
    EXPECT_EQ(BitmaskHelper::ToBinaryString(0), "0");
    EXPECT_EQ(BitmaskHelper::ToBinaryString(-1).size(), 32u);
}

} // namespace
