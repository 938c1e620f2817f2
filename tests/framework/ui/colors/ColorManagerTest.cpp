/*
 * Checks how colours that refer to a palette by index follow a change of palette. A test switches
 * the palette through the static manager, and the fixture's reports list collects the colours sent
 * to the indexed colours that were passed to Record. Instant switches report at once, while timed
 * ones report as frames pass, so the number of reports matters as much as their values.
 */
#include "PaletteFixture.h"

#include "framework/core/math/ZemuMath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using Engine::Color;
using Engine::LogLevel;
using testing::ElementsAre;
using Zemu::Colors::ColorLibrary;
using Zemu::Colors::ColorManager;
using Zemu::Colors::ColorPalette;
using Zemu::Colors::IndexedColor;

namespace
{

MATCHER_P(NearColor, expected, "")
{
    Color d = arg - expected;
    // Compares the squared distance over all four channels, alpha included; below 1e-8 means less
    // than 0.0001 apart.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-8f;
}

class ColorManagerTest : public UiTests::PaletteFixture
{
};

TEST(ColorPalette, GetColorIndexFindsTheFirstColourWithinATinyDistance)
{
    ColorPalette palette;
    palette.Colors() = {{"a", Color::Red()}, {"b", {0.2f, 0.4f, 0.6f, 1}}, {"c", {0.2f, 0.4f, 0.6f, 1}}};
    EXPECT_EQ(palette.GetColorIndex(Color::Red()), 0);
    // Blue is off by 0.000001, which still matches, and of the two equal entries the first wins.
    // Off by 0.001, as in the next line, nothing matches and the result is -1.
    EXPECT_EQ(palette.GetColorIndex({0.2f, 0.4f, 0.600001f, 1}), 1);
    EXPECT_EQ(palette.GetColorIndex({0.2f, 0.4f, 0.601f, 1}), -1);
    EXPECT_EQ(palette.GetColorIndex(Color::Red() * 0.5f), -1);
}

TEST_F(ColorManagerTest, IndexedColoursReadTheCurrentPaletteAndWhiteOutsideIt)
{
    IndexedColor second(1);
    IndexedColor outside(5);
    EXPECT_THAT(second.CurrentColor(), NearColor(Color::Red()));
    EXPECT_THAT(outside.CurrentColor(), NearColor(Color::White()));
    // No indexed colour at all gives transparent black, unlike an index outside the palette, which
    // gives white.
    EXPECT_THAT(IndexedColor::ToColor(nullptr), NearColor(Color(0, 0, 0, 0)));
    ColorManager::SwitchPalette(2);
    EXPECT_THAT(second.CurrentColor(), NearColor(Color::Cyan()));
    EXPECT_EQ(ColorManager::CurrentPalette()->name, "Cold");
}

TEST_F(ColorManagerTest, OnlyColoursMadeWithoutAnIndexRegisterAndTheyLeaveWhenDestroyed)
{
    auto stored = std::make_unique<IndexedColor>();
    IndexedColor byIndex(1);
    const auto& registered = ColorManager::RegisteredColors();
    EXPECT_NE(std::find(registered.begin(), registered.end(), stored.get()), registered.end());
    EXPECT_EQ(std::find(registered.begin(), registered.end(), &byIndex), registered.end());
    Record(*stored);
    Record(byIndex);
    // Kept just to search the list for the address; the object is gone by then and must not be
    // read.
    IndexedColor* gone = stored.get();
    stored.reset();
    EXPECT_EQ(std::find(registered.begin(), registered.end(), gone), registered.end());
    // One colour has been destroyed and the other was not registered, so the switch has nobody to
    // tell.
    ColorManager::SwitchPalette(1);
    EXPECT_TRUE(reports.empty());
}

TEST_F(ColorManagerTest, AnInstantSwitchReportsTheNewColourOnceToSubscribedColoursOnly)
{
    IndexedColor first;
    IndexedColor quiet;
    quiet.SetIndex(1);
    Record(first);
    ColorManager::SwitchPalette(1);
    EXPECT_EQ(ColorManager::CurrentPaletteIndex(), 1);
    EXPECT_THAT(reports, ElementsAre(NearColor(Color::White())));
    // An instant switch leaves no transition running that could report again on later frames.
    Step(3);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ColorManagerTest, SwitchingToTheCurrentPaletteDoesNothingEvenWithADuration)
{
    IndexedColor first;
    Record(first);
    ColorManager::SwitchPalette(0, 1);
    Step(12);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(capture.Messages().empty());
}

// With three palettes the valid indices are 0 to 2, so 3 and -1 lie just outside. A refused switch
// keeps the current palette.
TEST_F(ColorManagerTest, APaletteOutOfBoundsIsRefusedWithAWarning)
{
    IndexedColor first;
    Record(first);
    ColorManager::SwitchPalette(3);
    ColorManager::SwitchPalette(-1);
    EXPECT_EQ(ColorManager::CurrentPaletteIndex(), 0);
    EXPECT_TRUE(reports.empty());
    EXPECT_THAT(
        capture.Messages(LogLevel::Warning),
        ElementsAre("ColorManager Failed to switch palette. \nThere are 3 palettes. 3 is out of bounds.",
                    "ColorManager Failed to switch palette. \nThere are 3 palettes. -1 is out of "
                    "bounds."));
    // Drops the manager's warnings so that the next check sees the library's own.
    capture.Clear();
    EXPECT_EQ(ColorLibrary::GetPalette(3), nullptr);
    EXPECT_THAT(
        capture.Messages(LogLevel::Warning),
        ElementsAre("ColorLibrary: : Failed to get palette: Index '3' is out of bounds. \nThere are 3 "
                    "color palettes."));
}

TEST_F(ColorManagerTest, ATimedSwitchEasesToTheNewColourOverItsDurationOnFrames)
{
    IndexedColor first;
    Record(first);
    ColorManager::SwitchPalette(1, 1);
    EXPECT_TRUE(reports.empty());
    // One second takes ten frames of 0.1 s; the two extra frames show that reports stop at the
    // end.
    Step(12);
    ASSERT_EQ(reports.size(), 10u);
    // The easing is 3t² - 2t³: at t = 0.1 that is 0.03 - 0.002 = 0.028 of the way from black to
    // white, and at t = 0.5 exactly half.
    EXPECT_THAT(reports[0], NearColor(Color(0.028f, 0.028f, 0.028f, 1)));
    EXPECT_THAT(reports[4], NearColor(Color(0.5f, 0.5f, 0.5f, 1)));
    EXPECT_EQ(reports[9], Color::White());
}

TEST_F(ColorManagerTest, ASecondSwitchMidTransitionStartsFromTheOldPalettesColour)
{
    IndexedColor first;
    Record(first);
    ColorManager::SwitchPalette(1, 1);
    Step(5);
    reports.clear();
    ColorManager::SwitchPalette(2, 1);
    Step(12);
    ASSERT_EQ(reports.size(), 10u);
    // The colour shown was mid-grey at 0.5, yet the new transition starts from the white of the
    // palette being left: 1 - 0.028 = 0.972 for red and green, while blue stays at 1. Ten reports
    // in all mean that the first transition no longer adds any.
    EXPECT_THAT(reports[0], NearColor(Color(0.972f, 0.972f, 1, 1)));
    EXPECT_EQ(reports[9], Color::Blue());
}

} // namespace
