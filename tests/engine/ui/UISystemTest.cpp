/*
 * Drives the UI system through whole frames and checks the pixels it leaves and its counts of
 * rebuilds, batches and drawn graphics. Each test arranges objects below the fixture's canvas,
 * draws a frame, reads single pixels, then changes something and draws again. Rectangles include
 * their lower-left pixel and end before x + width and y + height, which is why many checks sit on
 * either side of an edge. Changes reach the pixels with the next DrawFrame.
 */
#include "engine/ui/UISystem.h"

#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VertexHelper.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SpriteRenderer.h"

#include "UiFixture.h"
#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine;

class UISystemTest : public Support::UiFixture
{
};

/// Paints every corner of its graphic's mesh one colour.
class Recolour : public BaseMeshEffect
{
public:
    static void Describe(TypeBuilder<Recolour>& type) { type.Base<BaseMeshEffect>(); }
    void ModifyMesh(VertexHelper& helper) override
    {
        // Counts the runs, so that a test can tell that a disabled effect is no longer asked.
        ++calls;
        UIVertex vertex;
        for (int i = 0; i < helper.CurrentVertCount(); ++i)
        {
            // The whole vertex is read before it is written back, so that just its colour changes
            // and its position and texture coordinates stay.
            helper.PopulateUIVertex(vertex, i);
            vertex.color = color;
            helper.SetUIVertex(vertex, i);
        }
    }
    Color32 color{0, 0, 255, 255};
    int calls = 0;
};

TEST_F(UISystemTest, DrawsGraphicsInHierarchyOrderOverTheWorld)
{
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>();
    auto* world = SceneObject::Create("World")->AddComponent<SpriteRenderer>();
    world->SetSprite(MakeSprite(1, 1, {GREEN}));
    // One pixel at 100 pixels per unit is 0.01 units wide; scaled by 10000 it spans 100 units,
    // enough to show green wherever no graphic covers the world.
    world->GetTransform()->SetLocalScale({10000, 10000, 1});

    // Back covers x 10 to 69 and y 10 to 49, Front x 40 to 99 and y 20 to 59. They overlap at (50,
    // 30), where the later sibling wins.
    Image* back = AddImage("Back", 10, 10, 60, 40, Color::Red());
    AddImage("Front", 40, 20, 60, 40, Color::Blue());
    DrawFrame();
    EXPECT_EQ(Pixel(20, 15), RED);
    EXPECT_EQ(Pixel(50, 30), BLUE);
    EXPECT_EQ(Pixel(150, 100), GREEN);
    EXPECT_EQ(Pixel(9, 15), GREEN);
    EXPECT_EQ(Pixel(10, 10), RED);
    EXPECT_EQ(Pixel(69, 10), RED);
    EXPECT_EQ(Pixel(70, 10), GREEN);

    // The last sibling is drawn last, so the same overlap now turns red without either rectangle
    // moving.
    back->GetSceneObject()->SetAsLastSibling();
    DrawFrame();
    EXPECT_EQ(Pixel(50, 30), RED);
    back->SetEnabled(false);
    DrawFrame();
    EXPECT_EQ(Pixel(20, 15), GREEN);
    EXPECT_EQ(ui().GraphicsDrawn(), 1);
}

TEST_F(UISystemTest, DrawsRootCanvasesInSortingOrder)
{
    // This canvas has no parent, so it is a root of its own beside the fixture's and the two are
    // ordered by their sorting orders.
    auto* second = SceneObject::Create("Second")
                       ->ReplaceTransform<RectTransform>()
                       ->GetSceneObject()
                       ->AddComponent<Canvas>();
    AddImage("Low", 0, 0, 50, 50, Color::Red());
    AddImage("High", 0, 0, 50, 50, Color::Blue(), second->GetSceneObject());
    struct Case
    {
        int first;
        int second;
        Color32 shown;
    };
    // The higher order is drawn on top, negative values included: 0 beats -2. On a tie the canvas
    // created second covers the first.
    for (const Case& c : {Case{0, 0, BLUE}, Case{1, 0, RED}, Case{-1, 0, BLUE}, Case{0, -2, RED}})
    {
        canvas->SetSortingOrder(c.first);
        second->SetSortingOrder(c.second);
        DrawFrame();
        EXPECT_EQ(Pixel(25, 25), c.shown) << c.first << " against " << c.second;
    }
}

TEST_F(UISystemTest, CanvasGroupsMultiplyTheirAlphaThroughParents)
{
    RectTransform* panel = Place("Panel", 0, 0, 200, 120);
    auto* outer = panel->GetSceneObject()->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    RectTransform* inner = Place("Inner", 0, 0, 200, 120, panel->GetSceneObject());
    inner->GetSceneObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    AddImage("White", 0, 0, 100, 100, Color::White(), inner->GetSceneObject());
    // Alpha 0.5 x 0.5 = 0.25, so red is 20 + 0.25 x 235 = 78.75, about 79, and blue 30 + 0.25 x
    // 225 = 86.25, about 86.
    DrawFrame();
    // A quarter of white over the background.
    EXPECT_TRUE(ChannelsNear(Pixel(50, 50), Color32(79, 79, 86, 255)));

    // Without its parent's group just the inner 0.5 counts: 20 + 0.5 x 235 = 137.5, about 138.
    inner->GetSceneObject()->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    DrawFrame();
    EXPECT_TRUE(ChannelsNear(Pixel(50, 50), Color32(138, 138, 143, 255)));

    // The inner group must heed its parents again, or the outer zero would not reach the image. At
    // a product of 0 the graphic is not drawn at all, so it is missing from the count too.
    outer->SetAlpha(0);
    inner->GetSceneObject()->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(false);
    DrawFrame();
    EXPECT_EQ(Pixel(50, 50), BACKGROUND);
    EXPECT_EQ(ui().GraphicsDrawn(), 0);
}

TEST_F(UISystemTest, AScalerSizesTheCanvasAndCameraCanvasesShowThroughTheirCamera)
{
    auto* scaler = canvas->GetSceneObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The frame of 200 x 120 is twice the reference on both axes, so the scale is 2 however width
    // and height are weighed against each other. The image of 50 x 30 units ends at pixel (99,
    // 59).
    scaler->SetReferenceResolution({100, 60});
    // Half the reference's width, so twice the pixels.
    AddImage("Half", 0, 0, 50, 30, Color::Red());
    DrawFrame();
    EXPECT_EQ(Pixel(99, 59), RED);
    EXPECT_EQ(Pixel(100, 60), BACKGROUND);

    SceneObject* cameraObject = SceneObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition({50, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    // An orthographic size of 6 is half the view's height: 12 units over 120 pixels make 10 pixels
    // per unit, which the world space part below relies on.
    camera->SetOrthographicSize(6);
    canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    DrawFrame();
    // The canvas fills the camera's view whatever the camera shows.
    EXPECT_EQ(Pixel(99, 59), RED);
    EXPECT_EQ(Pixel(100, 60), BACKGROUND);

    canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
    RectTransform* rect = canvas->GetRectTransform();
    rect->SetSizeDelta({2, 2});
    rect->SetLocalScale({0.1f, 0.1f, 1});
    rect->SetPosition({50, 0, 0});
    canvas->GetSceneObject()->GetComponent<CanvasScaler>()->SetEnabled(false);
    // Child 0 is "Half", the canvas's only child so far; it goes so that its red can't mix with
    // the world space checks.
    Object::DestroyImmediate(canvas->GetSceneObject()->Child(0));
    Image* image = AddImage("World", 0, 0, 20, 20, Color::Blue());
    // AddImage anchors at the parent's lower-left corner. Anchors and pivot at the middle with a
    // zero position put the image's centre on the canvas's centre, at pixel (100, 60). Its 20
    // units x scale 0.1 x 10 pixels give 20 pixels, x 90 to 109.
    image->GetRectTransform()->SetAnchorMin({0.5f, 0.5f});
    image->GetRectTransform()->SetAnchorMax({0.5f, 0.5f});
    image->GetRectTransform()->SetPivot({0.5f, 0.5f});
    image->GetRectTransform()->SetAnchoredPosition({0, 0});
    DrawFrame();
    // Two world units square at 10 pixels per unit, round the camera's centre.
    EXPECT_EQ(Pixel(100, 60), BLUE);
    EXPECT_EQ(Pixel(90, 50), BLUE);
    EXPECT_EQ(Pixel(88, 60), BACKGROUND);
    EXPECT_EQ(Pixel(111, 60), BACKGROUND);
}

TEST_F(UISystemTest, MeshEffectsRewriteTheMeshAndConsecutiveGraphicsOfOneTextureShareABatch)
{
    Sprite* sprite = MakeSprite(1, 1, {WHITE});
    Image* first = AddImage("First", 0, 0, 20, 20, Color::White());
    Image* second = AddImage("Second", 30, 0, 20, 20, Color::White());
    Image* third = AddImage("Third", 60, 0, 20, 20, Color::White());
    for (Image* image : {first, second, third})
        image->SetSprite(sprite);
    // The effect changes vertex colours, not the texture, so the middle image turns blue and all
    // three still share one batch.
    auto* effect = second->GetSceneObject()->AddComponent<Recolour>();
    DrawFrame();
    EXPECT_EQ(Pixel(10, 10), WHITE);
    EXPECT_EQ(Pixel(40, 10), BLUE);
    EXPECT_EQ(ui().Batches(), 1);

    // A sprite with a texture of its own ends the batch: the first two images share one and the
    // third needs a second.
    third->SetSprite(MakeSprite(1, 1, {RED}));
    DrawFrame();
    EXPECT_EQ(Pixel(70, 10), RED);
    EXPECT_EQ(ui().Batches(), 2);

    // Disabling the effect must build the mesh again without it: the count stands still and the
    // image is white once more.
    int calls = effect->calls;
    effect->SetEnabled(false);
    DrawFrame();
    EXPECT_EQ(effect->calls, calls);
    EXPECT_EQ(Pixel(40, 10), WHITE);
}

TEST_F(UISystemTest, OnlyChangedGraphicsAreBuiltAgainAndTheyRaiseTheirDirtyCallbacks)
{
    Image* image = AddImage("Image", 0, 0, 20, 20, Color::White());
    AddImage("Other", 30, 0, 20, 20, Color::White());
    int raised = 0;
    // Registered after the image was placed and coloured, so those first changes are not counted
    // in raised.
    ListenerId id = image->RegisterDirtyVerticesCallback([&] { ++raised; });
    DrawFrame();
    EXPECT_EQ(ui().GraphicRebuilds(), 2);
    DrawFrame();
    EXPECT_EQ(ui().GraphicRebuilds(), 0);

    // Each change raises the callback at once, but both are settled by one rebuild at the next
    // frame, with the last colour.
    image->SetColor(Color::Red());
    image->SetColor(Color::Green());
    EXPECT_EQ(raised, 2);
    DrawFrame();
    EXPECT_EQ(ui().GraphicRebuilds(), 1);
    EXPECT_EQ(Pixel(10, 10), GREEN);

    image->GetRectTransform()->SetSizeDelta({30, 30});
    EXPECT_EQ(raised, 3);
    // Unregistering silences the callback alone; the image is still marked and rebuilt. Pixel (25,
    // 25) lies outside the old 20 x 20 square, so it proves the new size as well.
    image->UnregisterDirtyVerticesCallback(id);
    image->SetColor(Color::Blue());
    EXPECT_EQ(raised, 3);
    DrawFrame();
    EXPECT_EQ(ui().GraphicRebuilds(), 1);
    EXPECT_EQ(Pixel(25, 25), BLUE);
}

TEST_F(UISystemTest, MaterialsTintAndTheTintFadesOverItsDuration)
{
    Image* image = AddImage("Image", 0, 0, 20, 20, Color::White());
    Material material("Blue");
    material.SetMainColor(Color::Blue());
    image->SetMaterial(&material);
    DrawFrame();
    EXPECT_EQ(Pixel(10, 10), BLUE);

    Material gradient("Gradient", Material::GRADIENT_SHADER);
    gradient.SetColor("_Color1", Color::Red());
    gradient.SetColor("_Color2", Color::Green());
    image->SetMaterial(&gradient);
    DrawFrame();
    // The first colour stands at the bottom and the second at the top of the 20 pixels, so rows
    // near the two ends are checked.
    EXPECT_GT(Pixel(10, 1).r, 200);
    EXPECT_GT(Pixel(10, 18).g, 200);

    image->SetMaterial(nullptr);
    image->CrossFadeColor(Color::Black(), 0.5f, false, true);
    // DrawFrame advances one frame itself: 14 + 1 = 15 frames of 1/60 s are 0.25 s, half the fade,
    // so white is at about 128. The next 15 + 1 make 31 frames, past the 30 that the fade lasts.
    runtime.AdvanceFrames(14, 1.0 / 60);
    DrawFrame();
    EXPECT_TRUE(ChannelsNear(Pixel(10, 10), Color32(128, 128, 128, 255), 6));
    runtime.AdvanceFrames(15, 1.0 / 60);
    DrawFrame();
    EXPECT_EQ(Pixel(10, 10), Color32(0, 0, 0, 255));
}

TEST_F(UISystemTest, RectMasksCutTheMaskableGraphicsBelowThem)
{
    RectTransform* viewport = Place("Viewport", 20, 20, 50, 30);
    viewport->GetSceneObject()->AddComponent<RectMask2D>();
    // The viewport covers x 20 to 69 and y 20 to 49. The row would span x 10 to 109 and is cut on
    // both sides; "Below" lies at y 0 to 9, wholly outside, and is not even counted as drawn.
    Image* inside = AddImage("Row", -10, 0, 100, 10, Color::Red(), viewport->GetSceneObject());
    Image* below = AddImage("Below", 0, -20, 40, 10, Color::Green(), viewport->GetSceneObject());
    DrawFrame();
    EXPECT_EQ(Pixel(25, 25), RED);
    EXPECT_EQ(Pixel(15, 25), BACKGROUND);
    EXPECT_EQ(Pixel(75, 25), BACKGROUND);
    EXPECT_EQ(Pixel(30, 5), BACKGROUND);
    EXPECT_EQ(ui().GraphicsDrawn(), 1);

    // A graphic that is not maskable ignores the viewport and appears. The row's own mask reaches
    // left to x 10, yet the viewport's still cuts it at x 20.
    below->SetMaskable(false);
    inside->GetSceneObject()->AddComponent<RectMask2D>();
    DrawFrame();
    EXPECT_EQ(Pixel(30, 5), GREEN);
    EXPECT_EQ(Pixel(15, 25), BACKGROUND);
}

TEST_F(UISystemTest, RawImagesShowThePartOfTheirTextureTheirUvRectNames)
{
    // Row 0 is the bottom one: red and green below, blue and white above.
    Sprite* quadrants = MakeSprite(2, 2, {RED, GREEN, BLUE, WHITE});
    auto* raw = Add<RawImage>("Raw", 0, 0, 40, 40);
    raw->SetTexture(quadrants->GetTexture());
    DrawFrame();
    EXPECT_EQ(Pixel(10, 10), RED);
    EXPECT_EQ(Pixel(30, 30), WHITE);
    raw->SetUvRect({0.5f, 0.5f, 0.5f, 0.5f});
    DrawFrame();
    EXPECT_EQ(Pixel(10, 10), WHITE);
    // A negative width mirrors: u runs from 1 down to 0.5 and v from 0 to 0.5, which is the lower
    // right, green quarter.
    raw->SetUvRect({1, 0, -0.5f, 0.5f});
    DrawFrame();
    EXPECT_EQ(Pixel(10, 10), GREEN);
}

} // namespace
