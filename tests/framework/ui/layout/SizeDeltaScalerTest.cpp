/*
 * Checks how a panel's size is adapted when the screen's aspect differs from the reference aspect
 * of its canvas scaler. The fixture builds a canvas with a 400 x 300 reference and a panel of 100
 * x 80; Scale then sets the screen, adds the component and returns the size found right after
 * activation. Tests change the canvas scaler before calling Scale, because the adjustment happens
 * on activation. The expected sizes come from the ratio of the two aspects, the match mode and the
 * dependency between the axes.
 */
#include "framework/ui/layout/SizeDeltaScaler.h"

#include "engine/core/SceneObject.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include "support/UiFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using Engine::CanvasScaler;
using Engine::Vector2;
using testing::ElementsAre;
using testing::IsEmpty;
using Zemu::UI::SizeDeltaScaler;
using Zemu::UI::SizeDependencies;

namespace
{

/// A panel of 100 x 80 units under a canvas scaler with the reference resolution 400 x 300.
class SizeDeltaScalerTest : public Support::UiFixture
{
protected:
    SizeDeltaScalerTest()
    {
        Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
        canvas->ReplaceTransform<Engine::RectTransform>();
        scaler = canvas->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({400, 300});
        scaler->SetMatchWidthOrHeight(0.5f);
        panel = Engine::SceneObject::Create("Panel", canvas);
        panel->ReplaceTransform<Engine::RectTransform>()->SetSizeDelta({100, 80});
    }
    /// Adds the scaler on a screen of width x 600 pixels and gives the panel's size.
    Vector2 Scale(int width, SizeDependencies dependency = SizeDependencies::None)
    {
        // The screen has to be set before the panel is activated, as the size is read back without
        // a frame in between.
        Engine::Screen::SetSize(width, 600);
        panel->SetActive(false);
        panel->AddComponent<SizeDeltaScaler>()->SetDependency(dependency);
        panel->SetActive(true);
        // The cast holds because the constructor replaced the panel's transform with a
        // RectTransform.
        return static_cast<Engine::RectTransform*>(panel->GetTransform())->SizeDelta();
    }

    // The scaler of the canvas, not the component under test, which Scale adds to the panel.
    CanvasScaler* scaler = nullptr;
    Engine::SceneObject* panel = nullptr;
    Engine::LogCapture log;
};

TEST_F(SizeDeltaScalerTest, MatchingWidthOrHeightWeighsTheRatioOfAspects)
{
    // A screen twice as wide as the reference aspect: half of the width's growth, half of the height's
    // shrinking.
    EXPECT_EQ(Scale(1600), Vector2(150, 60));
    // The ratio is (1600 / 600) / (400 / 300) = 2. At weight 0.5 the width grows by 1.5 to 150 and
    // the height shrinks by 0.75 to 60.
    EXPECT_THAT(
        log.Messages(Engine::LogLevel::Info),
        ElementsAre("SizeDeltaScaler Size of \"Panel\" adjusted from (100.00, 80.00) to (150.00, 60.00)!"));
}

struct ScaleCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    CanvasScaler::ScreenMatchMode mode;
    int screenWidth;
    SizeDependencies dependency;
    Vector2 size;
};

class SizeDeltaScalerModes : public SizeDeltaScalerTest, public testing::WithParamInterface<ScaleCase>
{
};

TEST_P(SizeDeltaScalerModes, ScaleTheSizeOrLeaveIt)
{
    scaler->SetMatchMode(GetParam().mode);
    EXPECT_EQ(Scale(GetParam().screenWidth, GetParam().dependency), GetParam().size);
}

using Mode = CanvasScaler::ScreenMatchMode;
// The ratio is 2 at width 1600 and 0.5 at width 400; at 805 it is about 1.006, too close to 1 to
// scale. Expand acts only on the wide screen, with the full ratio: 100 * 2 and 80 / 2. Shrink acts
// only on the narrow one. A dependency also multiplies the controlled side by the other side's
// factor: 60 * 1.5 = 90 for the height, and 50 * 2 = 100 for the width.
INSTANTIATE_TEST_SUITE_P(
    Cases, SizeDeltaScalerModes,
    testing::Values(
        ScaleCase{"ReferenceAspectWithinOnePercent",
                  Mode::MatchWidthOrHeight,
                  805,
                  SizeDependencies::None,
                  {100, 80}},
        ScaleCase{"WidthControlsHeight",
                  Mode::MatchWidthOrHeight,
                  1600,
                  SizeDependencies::WidthControlsHeight,
                  {150, 90}},
        ScaleCase{"ExpandOnAWideScreen", Mode::Expand, 1600, SizeDependencies::None, {200, 40}},
        ScaleCase{"ExpandOnANarrowScreen", Mode::Expand, 400, SizeDependencies::None, {100, 80}},
        ScaleCase{"ShrinkOnAWideScreen", Mode::Shrink, 1600, SizeDependencies::None, {100, 80}},
        ScaleCase{
            "ShrinkOnANarrowScreen", Mode::Shrink, 400, SizeDependencies::HeightControlsWidth, {100, 160}}),
    [](const testing::TestParamInfo<ScaleCase>& row) { return row.param.name; });

TEST_F(SizeDeltaScalerTest, WithoutAScreenScalingCanvasScalerItWarnsAndKeepsTheSize)
{
    // The same screen gives 150 x 60 in the scaling mode, so the kept size is due to this mode
    // alone.
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    EXPECT_EQ(Scale(1600), Vector2(100, 80));
    EXPECT_THAT(
        log.Messages(Engine::LogLevel::Warning),
        ElementsAre(
            "SizeDeltaScaler has no effect without a CanvasScaler that scales with the screen size!"));
}

TEST_F(SizeDeltaScalerTest, AspectsMatchWithinOnePercent)
{
    // The argument is the ratio of the two aspects, and deviations to both sides of 1 are
    // accepted.
    EXPECT_TRUE(SizeDeltaScaler::AspectsMatch(1.01f));
    EXPECT_TRUE(SizeDeltaScaler::AspectsMatch(0.995f));
    EXPECT_FALSE(SizeDeltaScaler::AspectsMatch(1.02f));
}

} // namespace
