/*
 * Checks how the aspect matcher sets a canvas scaler's width-or-height match from the screen's
 * shape. Each case sets the screen size, builds an inactive canvas with scaler and matcher, and
 * activates it; the results are read right after activation without running a frame. A separate
 * test covers a matcher with no scaler or camera.
 */
#include "game/menus/CanvasAspectMatcher.h"

#include "engine/rendering/Screen.h"

#include "support/GameFixture.h"
#include "support/StoredFields.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine;

// A matching mode and a screen size with the match expected from them: 0 follows the width, 1 the
// height.
struct MatchCase
{
    const char* name;
    CanvasAspectMatcher::MatchingModes mode;
    int width;
    int height;
    float match;
};

class CanvasAspectMatching : public Support::GameFixture, public ::testing::WithParamInterface<MatchCase>
{
};

TEST_P(CanvasAspectMatching, SetsTheScalerByTheCameraAspect)
{
    const MatchCase& match = GetParam();
    Screen::SetSize(match.width, match.height);
    SceneObject* canvas = SceneObject::Create("Canvas");
    // Kept inactive until the mode is stored, so that the matcher works with it on activation.
    canvas->SetActive(false);
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    // No mode sets 0.25, so finding it afterwards proves that None left the match alone.
    scaler->SetMatchWidthOrHeight(0.25f);
    auto* matcher = canvas->AddComponent<CanvasAspectMatcher>();
    StoredFields::SetField(matcher, "_matchingMode", match.mode);
    canvas->SetActive(true);

    EXPECT_EQ(scaler->UiScaleMode(), CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), match.match);
    EXPECT_FLOAT_EQ(matcher->ReferenceAspect(), 1080.0f / 1920.0f);
    EXPECT_FLOAT_EQ(matcher->CameraAspect(),
                    static_cast<float>(match.width) / static_cast<float>(match.height));
}

// The reference aspect is 1080 / 1920 = 0.5625. 1200 x 1920 gives 0.625 and 540 x 960 exactly
// 0.5625, so both match the height; 720 x 1600 gives 0.45 and matches the width. Square compares
// with 1 instead, and an equal aspect gives 0.5 there rather than 1.
INSTANTIATE_TEST_SUITE_P(
    Modes, CanvasAspectMatching,
    ::testing::Values(MatchCase{"NoneLeavesTheMatch", CanvasAspectMatcher::MatchingModes::None, 1080, 1920,
                                0.25f},
                      MatchCase{"ReferenceOnAWiderScreenMatchesHeight",
                                CanvasAspectMatcher::MatchingModes::ReferenceResolution, 1200, 1920, 1},
                      MatchCase{"ReferenceOnTheSameAspectMatchesHeight",
                                CanvasAspectMatcher::MatchingModes::ReferenceResolution, 540, 960, 1},
                      MatchCase{"ReferenceOnANarrowerScreenMatchesWidth",
                                CanvasAspectMatcher::MatchingModes::ReferenceResolution, 720, 1600, 0},
                      MatchCase{"SquareOnALandscapeScreenMatchesHeight",
                                CanvasAspectMatcher::MatchingModes::Square, 1280, 720, 1},
                      MatchCase{"SquareOnASquareScreenMatchesHalf",
                                CanvasAspectMatcher::MatchingModes::Square, 800, 800, 0.5f},
                      MatchCase{"SquareOnAPortraitScreenMatchesWidth",
                                CanvasAspectMatcher::MatchingModes::Square, 720, 1280, 0}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST(CanvasAspectMatcherAlone, WithoutScalerOrCameraGivesNeutralValues)
{
    // Made outside any scene object, so it falls back to a 1 x 1 reference and a camera aspect of
    // 0.
    CanvasAspectMatcher matcher;
    EXPECT_EQ(matcher.ReferenceResolution(), Vector2(1, 1));
    EXPECT_FLOAT_EQ(matcher.ReferenceAspect(), 1.0f);
    EXPECT_FLOAT_EQ(matcher.CameraAspect(), 0.0f);
}

} // namespace
