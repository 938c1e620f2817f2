/*
 * Checks when a canvas counts as an overlay, whether the canvas groups above a button let it be
 * used, and the rectangle of a texture. Canvas and groups are changed step by step within one
 * test, so each expectation depends on the calls before it.
 */
#include "framework/core/extensions/CanvasExtensions.h"
#include "framework/core/extensions/UI_Extensions.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine;
using Zemu::Extensions::CanvasExtensions;
using Zemu::Extensions::UI_Extensions;

class Button : public Behaviour
{
public:
    static void Describe(TypeBuilder<Button>& type) { type.Base<Behaviour>(); }
};

TEST(CanvasExtensions, OverlayAndCameraCanvasesWithALiveCameraActAsOverlay)
{
    Runtime runtime;
    Camera* camera = SceneObject::Create("camera")->AddComponent<Camera>();
    auto* canvas = SceneObject::Create("canvas")->AddComponent<Canvas>();
    EXPECT_TRUE(CanvasExtensions::IsActingAsOverlayCanvas(*canvas));
    canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_FALSE(CanvasExtensions::IsActingAsOverlayCanvas(*canvas));
    // In camera mode the canvas counts as an overlay only while it has a living camera: without
    // one it does not, and destroying the assigned camera below takes the state away again.
    canvas->SetWorldCamera(camera);
    EXPECT_TRUE(CanvasExtensions::IsActingAsOverlayCanvas(*canvas));
    Object::DestroyImmediate(camera->GetSceneObject());
    EXPECT_FALSE(CanvasExtensions::IsActingAsOverlayCanvas(*canvas));
    canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
    EXPECT_FALSE(CanvasExtensions::IsActingAsOverlayCanvas(*canvas));
}

TEST(UI_Extensions, EveryCanvasGroupAboveAButtonMustBeInteractable)
{
    Runtime runtime;
    SceneObject* top = SceneObject::Create("top");
    SceneObject* middle = SceneObject::Create("middle", top);
    auto* button = SceneObject::Create("button", middle)->AddComponent<Button>();
    // With no group above the button there is nothing to block it.
    EXPECT_TRUE(UI_Extensions::IsCanvasGroupInteractable(*button));

    auto* outer = top->AddComponent<CanvasGroup>();
    auto* inner = middle->AddComponent<CanvasGroup>();
    // Ignoring parent groups does not shield the button here: once the outer group stops being
    // interactable, the answer is still false.
    inner->SetIgnoreParentGroups(true);
    EXPECT_TRUE(UI_Extensions::IsCanvasGroupInteractable(*button));
    outer->SetInteractable(false);
    EXPECT_FALSE(UI_Extensions::IsCanvasGroupInteractable(*button));
    outer->SetInteractable(true);
    inner->SetInteractable(false);
    // A disabled group still blocks. The outer group is interactable again by now, so the inner
    // one alone accounts for the result.
    inner->SetEnabled(false);
    EXPECT_FALSE(UI_Extensions::IsCanvasGroupInteractable(*button));
}

TEST(UI_Extensions, TextureRectIsTheWholeTexture)
{
    // Width() and Height() are all the helper needs from its argument, so a local type can take
    // the place of a real texture.
    struct Picture
    {
        int Width() const { return 64; }
        int Height() const { return 32; }
    };
    EXPECT_EQ(UI_Extensions::GetTextureRect(Picture()), Rect(0, 0, 64, 32));
}

} // namespace
