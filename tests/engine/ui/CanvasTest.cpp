/*
 * Checks how canvases size and place themselves from the screen or a camera, and how scale,
 * nesting and groups pass down to the elements. Most tests set a screen size, build a small tree
 * and compare rectangles or world corners with sizes worked out by hand. The screen is static
 * state shared between tests, so its size is put back afterwards. Some effects arrive with a
 * frame, which the tests advance by hand, and others at once.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace
{

using namespace Engine;

class PanelProbe : public Behaviour
{
public:
    static void Describe(TypeBuilder<PanelProbe>& type) { type.Base<Behaviour>(); }
    // Counts the notices an element gets when its rectangle changes.
    void OnRectTransformDimensionsChange() override { ++changes; }
    int changes = 0;
};

class CanvasTest : public ::testing::Test
{
protected:
    void SetUp() override { Screen::SetSize(400, 200); }
    // The size outlives the runtime, so it is reset for the tests that follow.
    void TearDown() override { Screen::SetSize(1280, 720); }

    static RectTransform* MakeRect(const std::string& name, SceneObject* parent = nullptr)
    {
        // Replaces the plain transform first, as the canvas tests lay out and measure through a
        // RectTransform.
        return SceneObject::Create(name, parent)->ReplaceTransform<RectTransform>();
    }
    static Canvas* MakeCanvas(const std::string& name, SceneObject* parent = nullptr)
    {
        return MakeRect(name, parent)->GetSceneObject()->AddComponent<Canvas>();
    }
    static RectTransform* MakeStretched(const std::string& name, SceneObject* parent)
    {
        RectTransform* rect = MakeRect(name, parent);
        // With the anchors on opposite corners of the parent and no extra size, the rectangle
        // equals the parent's. Measuring such a panel therefore measures the canvas.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        return rect;
    }

    Runtime runtime;
};

TEST_F(CanvasTest, AnOverlayCanvasCoversTheScreenInCanvasUnits)
{
    Canvas* canvas = MakeCanvas("canvas");
    RectTransform* rect = canvas->GetRectTransform();
    RectTransform* panel = MakeStretched("panel", canvas->GetSceneObject());
    // The rectangle is relative to its centre, so it starts at minus half the size, while the
    // position is that centre in screen pixels.
    EXPECT_EQ(rect->Rect(), Rect(-200, -100, 400, 200));
    EXPECT_THAT(rect->Position(), IsNear(Vector3(200, 100, 0)));
    EXPECT_EQ(rect->DrivenPropertiesBy(canvas), DrivenTransformProperties::All);

    // Twice the scale halves the size in canvas units, 400 x 200 to 200 x 100, and the local scale
    // of 2 makes up for it. The panel's corners still span the full screen.
    canvas->SetScaleFactor(2);
    EXPECT_EQ(rect->Rect(), Rect(-100, -50, 200, 100));
    EXPECT_THAT(rect->LocalScale(), IsNear(Vector3(2, 2, 2)));
    std::array<Vector3, 4> corners = panel->GetWorldCorners();
    EXPECT_THAT(corners[0], IsNear(Vector3(0, 0, 0)));
    EXPECT_THAT(corners[2], IsNear(Vector3(400, 200, 0)));

    // A disabled canvas lets go of its transform, which can then be set by hand again.
    canvas->SetEnabled(false);
    EXPECT_EQ(rect->DrivenProperties(), DrivenTransformProperties::None);
}

TEST_F(CanvasTest, AScreenSizeChangeReachesTheElementsAfterTheFrame)
{
    Canvas* canvas = MakeCanvas("canvas");
    RectTransform* panel = MakeStretched("panel", canvas->GetSceneObject());
    auto* probe = panel->GetSceneObject()->AddComponent<PanelProbe>();
    runtime.AdvanceFrames(1, 0.1);
    // The probe was added to a panel already laid out, and a frame without a change of size sends
    // no notice.
    EXPECT_EQ(probe->changes, 0);

    // The new size takes effect during the next frame and reaches the panel as one notice.
    Screen::SetSize(600, 300);
    runtime.AdvanceFrames(1, 0.1);
    EXPECT_EQ(probe->changes, 1);
    EXPECT_EQ(panel->Rect(), Rect(-300, -150, 600, 300));
    EXPECT_THAT(panel->Position(), IsNear(Vector3(300, 150, 0)));
}

TEST_F(CanvasTest, ACameraCanvasFillsTheCameraViewAndFallsBackToOverlay)
{
    SceneObject* eye = SceneObject::Create("camera");
    eye->GetTransform()->SetPosition({1, 2, -10});
    auto* camera = eye->AddComponent<Camera>();
    Canvas* canvas = MakeCanvas("canvas");
    canvas->SetPlaneDistance(20);
    canvas->SetWorldCamera(camera);
    canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    RectTransform* panel = MakeStretched("panel", canvas->GetSceneObject());

    // An orthographic size of 5 on a 2:1 screen shows 20 x 10 world units.
    std::array<Vector3, 4> corners = panel->GetWorldCorners();
    // The camera stands at (1, 2), so the view runs from 1 - 10 = -9 to 11 and from 2 - 5 = -3 to
    // 7. The plane lies at -10 + 20 = 10 in depth.
    EXPECT_THAT(corners[0], IsNear(Vector3(-9, -3, 10)));
    EXPECT_THAT(corners[2], IsNear(Vector3(11, 7, 10)));

    Object::DestroyImmediate(eye);
    // No frame runs here, so the canvas is refreshed by hand. Without its camera it is laid out
    // like an overlay, in screen pixels.
    canvas->Refresh();
    EXPECT_THAT(panel->GetWorldCorners()[2], IsNear(Vector3(400, 200, 0)));
}

TEST_F(CanvasTest, ANestedCanvasTakesItsRootsScaleAndIsNotDriven)
{
    Canvas* root = MakeCanvas("root");
    root->SetScaleFactor(2);
    RectTransform* holder = MakeStretched("holder", root->GetSceneObject());
    // A canvas below another one reports the scale of its root and leaves its own transform to the
    // layout.
    Canvas* nested = holder->GetSceneObject()->AddComponent<Canvas>();
    EXPECT_TRUE(root->IsRootCanvas());
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(nested->RootCanvas(), root);
    EXPECT_FLOAT_EQ(nested->ScaleFactor(), 2);
    EXPECT_EQ(holder->DrivenProperties(), DrivenTransformProperties::None);

    // A disabled canvas no longer counts as a parent, so the nested one becomes a root itself.
    root->SetEnabled(false);
    EXPECT_TRUE(nested->IsRootCanvas());
}

TEST_F(CanvasTest, TheScalerFollowsTheScreenAgainstItsReferenceResolution)
{
    using Mode = CanvasScaler::ScaleMode;
    using Match = CanvasScaler::ScreenMatchMode;
    // The width ratio is 1600 / 800 = 2 and the height ratio 600 / 600 = 1. The weight goes from
    // width at 0 to height at 1, and a half gives 2^0.5 * 1^0.5, the square root of 2. Expand
    // takes the smaller ratio and Shrink the larger. A reference width of 0 gives a scale of 1
    // instead of a division by zero.
    struct Case
    {
        const char* name;
        Mode mode;
        Match match;
        float weight;
        Vector2 reference;
        float expected;
    };
    // The screen is 1600 x 600: twice the reference width, the reference height.
    const Case cases[] = {
        {"constant", Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0, {800, 600}, 1.5f},
        {"width", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {800, 600}, 2},
        {"height", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, {800, 600}, 1},
        {"halfway on a log scale",
         Mode::ScaleWithScreenSize,
         Match::MatchWidthOrHeight,
         0.5f,
         {800, 600},
         std::sqrt(2.0f)},
        {"expand", Mode::ScaleWithScreenSize, Match::Expand, 0, {800, 600}, 1},
        {"shrink", Mode::ScaleWithScreenSize, Match::Shrink, 0, {800, 600}, 2},
        {"no reference width", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {0, 600}, 1},
    };
    Screen::SetSize(1600, 600);
    Canvas* canvas = MakeCanvas("canvas");
    auto* scaler = canvas->GetSceneObject()->AddComponent<CanvasScaler>();
    // Stays set for the whole table but counts in the constant mode alone, so the other rows also
    // show that it is ignored there.
    scaler->SetScaleFactor(1.5f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        scaler->SetUiScaleMode(c.mode);
        scaler->SetMatchMode(c.match);
        scaler->SetMatchWidthOrHeight(c.weight);
        scaler->SetReferenceResolution(c.reference);
        EXPECT_THAT(scaler->ComputeScaleFactor(), IsNear(c.expected));
        // The computed factor reaches the canvas with the next frame.
        runtime.AdvanceFrames(1, 0.1);
        EXPECT_THAT(canvas->ScaleFactor(), IsNear(c.expected));
    }
    // Disabling takes effect without a frame and returns the canvas to a scale of 1.
    scaler->SetEnabled(false);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1);
}

TEST_F(CanvasTest, GroupsCombineUpToTheFirstThatIgnoresItsParents)
{
    SceneObject* top = SceneObject::Create("top");
    SceneObject* middle = SceneObject::Create("middle", top);
    SceneObject* leaf = SceneObject::Create("leaf", middle);
    // The two groups differ in what they forbid, the outer interaction and the inner raycasts, so
    // a result shows which of them were counted.
    auto* outer = top->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    outer->SetInteractable(false);
    auto* inner = middle->AddComponent<CanvasGroup>();
    inner->SetAlpha(0.8f);
    inner->SetBlocksRaycasts(false);

    struct Case
    {
        const char* name;
        bool innerIgnoresParents, innerEnabled;
        float alpha;
        bool interactable, blocksRaycasts;
    };
    // Alphas multiply, 0.5 * 0.8 = 0.4, and one group that says no is enough for the flags. An
    // inner group that ignores its parents ends the walk with its own values. A disabled one is
    // passed over, which leaves those of the outer group.
    const Case cases[] = {
        {"both", false, true, 0.4f, false, false},
        {"inner ignores the outer", true, true, 0.8f, true, false},
        {"inner disabled", false, false, 0.5f, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        inner->SetIgnoreParentGroups(c.innerIgnoresParents);
        inner->SetEnabled(c.innerEnabled);
        EXPECT_THAT(CanvasGroup::EffectiveAlpha(*leaf), IsNear(c.alpha));
        EXPECT_EQ(CanvasGroup::EffectiveInteractable(*leaf), c.interactable);
        EXPECT_EQ(CanvasGroup::EffectiveBlocksRaycasts(*leaf), c.blocksRaycasts);
    }
    // The last row left the inner group disabled, so it is set back before its own members are
    // asked.
    inner->SetEnabled(true);
    inner->SetIgnoreParentGroups(false);
    EXPECT_THAT(inner->EffectiveAlpha(), IsNear(0.4f));
    EXPECT_FALSE(inner->EffectiveInteractable());
    // With no group on the way up, the alpha is the neutral 1.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*SceneObject::Create("alone")), 1);
    // An alpha above 1 is clamped.
    inner->SetAlpha(3);
    EXPECT_FLOAT_EQ(inner->Alpha(), 1);
}

TEST(ScreenSafeArea, IsTheWholeScreenUntilSet)
{
    Screen::SetSize(400, 200);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 400, 200));
    Screen::SetSafeArea({0, 10, 400, 170});
    // An area that was set is kept as it is when the screen changes, neither scaled nor dropped.
    // After the reset it follows the screen again.
    Screen::SetSize(800, 400);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 10, 400, 170));
    Screen::ResetSafeArea();
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 800, 400));
    // There is no fixture here to put the shared size back, so the test does it itself.
    Screen::SetSize(1280, 720);
}

} // namespace
