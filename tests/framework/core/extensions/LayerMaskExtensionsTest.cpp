/*
 * Checks that a layer mask lookup uses only the low five bits of the layer number: 37 reads the
 * same bit as 5 (37 & 31 = 5), and -1 reads bit 31.
 */
#include "framework/core/extensions/LayerMaskExtensions.h"

#include <gtest/gtest.h>

namespace
{

using Zemu::Extensions::LayerMaskExtensions;

TEST(LayerMaskExtensions, ContainsTestsTheLowFiveBitsOfTheLayer)
{
    struct Case
    {
        int mask, layer;
        bool contains;
    };
    const Case cases[] = {
        {1 << 5, 5, true},   {1 << 5, 37, true}, {1 << 5, 4, false},
        {1 << 31, 31, true}, {~0, -1, true},     {0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayerMaskExtensions::Contains(c.mask, c.layer), c.contains) << c.mask << " " << c.layer;
}

} // namespace
