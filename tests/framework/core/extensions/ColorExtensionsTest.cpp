/*
 * Checks colour channel texts and the copy with a new alpha.
 */
#include "framework/core/extensions/ColorExtensions.h"

#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

using namespace Zemu::Extensions;
using Engine::Color;

namespace
{

TEST(ColorExtensions, ChannelTextsRoundUpTheByteValue)
{
    // Channels are scaled to 255 and rounded: 127.5 reads as 128, and below 63.75 as 64.
    EXPECT_EQ(ColorExtensions::ToRgbString(Color(1, 0.5f, 0, 0.1f)), "R: 255 G: 128 B: 0");
    EXPECT_EQ(ColorExtensions::ToRgbaString(Color(1, 0.5f, 0, 0.25f)), "R: 255 G: 128 B: 0 A: 64");
}

TEST(ColorExtensions, CopyWithAlphaKeepsTheOtherChannels)
{
    EXPECT_EQ(ColorExtensions::GetCopyWithAlpha(Color(0.1f, 0.2f, 0.3f, 1), 0.5f),
              Color(0.1f, 0.2f, 0.3f, 0.5f));
}

} // namespace
