/*
 * Drives the whole render path: a scene is set up, the runtime advances one frame into a headless
 * target, and pixels are read back. The tests go from sprites, sorting and materials to lines,
 * image effects, a UI pass and a change of target. Expected positions follow from the fixture's
 * camera, by default 10 pixels per world unit with the origin at pixel (80, 50). Pixels come from
 * the frame last drawn, so a change to the scene shows after the next DrawFrame.
 */
#include "engine/rendering/RenderSystem.h"

#include "engine/rendering/DrawContext.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/ImageEffect.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderDevice.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/TextureVariants.h"

#include "engine/rendering/DebugLines.h"

#include "RenderFixture.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Engine;

class RenderSystemTest : public Support::RenderFixture
{
};

TEST_F(RenderSystemTest, DrawsASpriteInTheMiddleOfTheClearedFrame)
{
    AddSprite("red", Square(RED));
    DrawFrame();
    EXPECT_EQ(frame->Width(), WIDTH);
    EXPECT_EQ(frame->Height(), HEIGHT);
    EXPECT_EQ(Screen::Width(), WIDTH);
    EXPECT_EQ(Pixel(80, 50), RED);
    // The sprite covers pixels 70 to 90 across and 40 to 60 up; the probes lie just inside two
    // opposite corners and then just outside the left and top edges.
    EXPECT_EQ(Pixel(71, 41), RED);
    EXPECT_EQ(Pixel(88, 58), RED);
    EXPECT_EQ(Pixel(68, 50), BACKGROUND);
    EXPECT_EQ(Pixel(80, 61), BACKGROUND);
    EXPECT_EQ(Pixel(0, 0), BACKGROUND);
    EXPECT_EQ(system().RenderersDrawn(), 1);
}

TEST_F(RenderSystemTest, PlacesSpritesThroughTheCameraAndTheirTransform)
{
    camera->GetTransform()->SetPosition({2, 1, -10});
    camera->SetOrthographicSize(2.5f);
    SpriteRenderer* renderer = AddSprite("red", Square(RED), {2, 1, 0});
    // Scale comes before rotation: the 2 x 2 sprite becomes 1 x 4 and then, turned, 4 x 1,
    // covering pixels 40 to 120 across and 40 to 60 up. The other order would leave it narrow and
    // (42, 50) bare.
    renderer->GetTransform()->SetLocalScale({0.5f, 2, 1});
    renderer->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    DrawFrame();
    // 20 pixels per unit; the sprite turned a quarter is 4 units wide and 1 unit high about the centre.
    EXPECT_EQ(Pixel(80, 50), RED);
    EXPECT_EQ(Pixel(42, 50), RED);
    EXPECT_EQ(Pixel(117, 50), RED);
    EXPECT_EQ(Pixel(80, 58), RED);
    EXPECT_EQ(Pixel(80, 62), BACKGROUND);
    EXPECT_EQ(Pixel(38, 50), BACKGROUND);
}

TEST_F(RenderSystemTest, DrawsInSortingOrderThenHierarchyOrder)
{
    struct Case
    {
        int firstOrder;
        int secondOrder;
        Color32 onTop;
    };
    // With equal orders, zero or negative, the object created later lies on top; otherwise the
    // higher order wins, whichever was created first.
    for (const Case& c : {Case{1, 0, RED}, Case{0, 1, BLUE}, Case{0, 0, BLUE}, Case{-3, -3, BLUE}})
    {
        SpriteRenderer* first = AddSprite("first", Square(RED));
        SpriteRenderer* second = AddSprite("second", Square(BLUE));
        first->SetSortingOrder(c.firstOrder);
        second->SetSortingOrder(c.secondOrder);
        DrawFrame();
        EXPECT_EQ(Pixel(80, 50), c.onTop) << c.firstOrder << " against " << c.secondOrder;
        // Both go at once, before the next round, or they would be sorted in among the new pair.
        Object::DestroyImmediate(first->GetSceneObject());
        Object::DestroyImmediate(second->GetSceneObject());
    }
}

TEST_F(RenderSystemTest, FlipsMirrorThePictureAcrossItsPivot)
{
    // Quadrants: bottom-left red, bottom-right green, top-left blue, top-right white.
    Sprite* quadrants = MakeSprite(2, 2, {RED, GREEN, BLUE, WHITE});
    SpriteRenderer* renderer = AddSprite("quadrants", quadrants);
    struct Case
    {
        bool flipX;
        bool flipY;
        Color32 bottomLeft;
        Color32 topRight;
    };
    // The probes sit in the middle of the bottom-left and top-right quadrants. A flip in x brings
    // green from the right to the bottom left and blue from the left to the top right; both flips
    // together act like a half turn.
    for (const Case& c : {Case{false, false, RED, WHITE}, Case{true, false, GREEN, BLUE},
                          Case{false, true, BLUE, GREEN}, Case{true, true, WHITE, RED}})
    {
        renderer->SetFlipX(c.flipX);
        renderer->SetFlipY(c.flipY);
        DrawFrame();
        EXPECT_EQ(Pixel(75, 45), c.bottomLeft) << c.flipX << c.flipY;
        EXPECT_EQ(Pixel(85, 55), c.topRight) << c.flipX << c.flipY;
    }
}

TEST_F(RenderSystemTest, CopiesShowQuarterTurnedAndMirroredSpritesAsTrianglesDo)
{
    // Quadrants: bottom-left red, bottom-right green, top-left blue, top-right white.
    SpriteRenderer* renderer = AddSprite("quadrants", MakeSprite(2, 2, {RED, GREEN, BLUE, WHITE}));
    struct Case
    {
        float degrees;
        bool flipX;
        Color32 bottomLeft;
    };
    const int probes[4][2] = {{75, 45}, {85, 45}, {75, 55}, {85, 55}};
    // Turns run anticlockwise and come after the flip. At 90 degrees the top-left blue moves to
    // the bottom left; with the flip first, white is at the top left and ends up there instead.
    for (const Case& c : {Case{0, false, RED}, Case{90, false, BLUE}, Case{180, false, WHITE},
                          Case{270, false, GREEN}, Case{90, true, WHITE}, Case{270, true, RED}})
    {
        renderer->GetTransform()->SetLocalEulerAngles({0, 0, c.degrees});
        renderer->SetFlipX(c.flipX);
        Color32 copied[4], filled[4];
        for (bool blitting : {true, false})
        {
            // The same scene is drawn twice, first with copies allowed and then with them switched
            // off, so the two ways can be compared pixel by pixel.
            system().SetBlitting(blitting);
            DrawFrame();
            for (int i = 0; i < 4; ++i)
                (blitting ? copied : filled)[i] = Pixel(probes[i][0], probes[i][1]);
        }
        // Comparing the two ways would not notice both being wrong alike, so one corner is also
        // held against a known colour.
        EXPECT_EQ(copied[0], c.bottomLeft) << c.degrees << (c.flipX ? " mirrored" : "");
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(copied[i], filled[i]) << c.degrees << (c.flipX ? " mirrored" : "") << " probe " << i;
    }
}

TEST_F(RenderSystemTest, ASettledSceneDrawsFromTheCopiesItMadeAndTintsThem)
{
    SpriteRenderer* tinted = AddSprite("tinted", Square(WHITE));
    // The sprite is now 30 pixels wide, from 65 to 95, which puts (66, 36) just inside its corner
    // and (64, 50) just outside.
    tinted->GetTransform()->SetLocalScale({1.5f, 1.5f, 1});
    tinted->SetColor(Color(1, 0.5f, 0, 1));
    DrawFrame();
    // One sprite in one tint and size needs a single copy. The count must stay the same in later
    // frames, or a still scene would be making new copies as it goes.
    std::size_t copies = target.Device()->VariantCount();
    EXPECT_EQ(copies, 1u);
    DrawFrame();
    DrawFrame();
    EXPECT_EQ(target.Device()->VariantCount(), copies);
    EXPECT_TRUE(ChannelsNear(Pixel(80, 50), Color32(255, 128, 0, 255)));
    EXPECT_TRUE(ChannelsNear(Pixel(66, 36), Color32(255, 128, 0, 255)));
    EXPECT_EQ(Pixel(64, 50), BACKGROUND);

    // A tint that changes every frame (a fade) keeps drawing right.
    for (float green : {0.1f, 0.2f, 0.3f, 0.4f})
    {
        tinted->SetColor(Color(1, green, 0, 1));
        DrawFrame();
        // The expected green is rounded: 0.1 * 255 + 0.5 is 26 after the cast. The matcher allows
        // for small differences in rounding.
        EXPECT_TRUE(
            ChannelsNear(Pixel(80, 50), Color32(255, static_cast<std::uint8_t>(green * 255 + 0.5f), 0, 255)))
            << green;
    }
    // Copies not drawn for a while go.
    tinted->SetEnabled(false);
    // Runs one frame more than IDLE_FRAMES, because of the <=, so that the last copy made is past
    // its limit too. No pixels are needed, hence no DrawFrame.
    for (int i = 0; i <= TextureVariants::IDLE_FRAMES; ++i)
        runtime.Advance(1.0 / 60);
    EXPECT_EQ(target.Device()->VariantCount(), 0u);
}

TEST_F(RenderSystemTest, SkipsDisabledRenderersInactiveObjectsAndFramesWithoutMainCamera)
{
    SpriteRenderer* disabled = AddSprite("disabled", Square(RED), {-4, 0, 0});
    disabled->SetEnabled(false);
    SpriteRenderer* inactive = AddSprite("inactive", Square(RED), {4, 0, 0});
    inactive->GetSceneObject()->SetActive(false);
    AddSprite("shown", Square(BLUE));
    DrawFrame();
    EXPECT_EQ(Pixel(40, 50), BACKGROUND);
    EXPECT_EQ(Pixel(120, 50), BACKGROUND);
    EXPECT_EQ(Pixel(80, 50), BLUE);

    // Without an enabled main camera the frame is still cleared, so the blue sprite from the frame
    // before must be gone as well.
    camera->SetEnabled(false);
    DrawFrame();
    EXPECT_EQ(Pixel(80, 50), BACKGROUND);
}

TEST_F(RenderSystemTest, TintsByRendererColourAndMaterial)
{
    SpriteRenderer* tinted = AddSprite("tinted", Square(WHITE), {-4, 0, 0});
    tinted->SetColor(Color(1, 0.5f, 0, 1));
    Material shared("Shared");
    shared.SetMainColor(Color(0, 0, 1, 1));
    SpriteRenderer* material = AddSprite("material", Square(WHITE));
    material->SetSharedMaterial(&shared);
    Material gradient("Gradient", Material::GRADIENT_SHADER);
    gradient.SetColor("_Color1", Color::Red());
    gradient.SetColor("_Color2", Color::Green());
    SpriteRenderer* shaded = AddSprite("shaded", Square(WHITE), {4, 0, 0});
    shaded->SetSharedMaterial(&gradient);
    DrawFrame();
    EXPECT_TRUE(ChannelsNear(Pixel(40, 50), Color32(255, 128, 0, 255)));
    EXPECT_EQ(Pixel(80, 50), BLUE);
    // The sprite spans rows 40 to 60, so these rows lie about 7 percent from its bottom and top.
    // The low one is nearly _Color1 and the high one nearly _Color2; the limits leave room for the
    // share of the other colour.
    Color32 low = Pixel(120, 41), high = Pixel(120, 58);
    EXPECT_GT(low.r, 200);
    EXPECT_LT(low.g, 55);
    EXPECT_GT(high.g, 200);
    EXPECT_LT(high.r, 55);
}

TEST_F(RenderSystemTest, ARenderersOwnMaterialIsACopyOfTheSharedOne)
{
    Material shared("Shared");
    shared.SetColor("_Color1", Color::Red());
    SpriteRenderer* first = AddSprite("first", Square(WHITE));
    SpriteRenderer* second = AddSprite("second", Square(WHITE));
    first->SetSharedMaterial(&shared);
    second->SetSharedMaterial(&shared);

    // The first call makes the copy and later calls return the same one. From then on it is the
    // active material of this renderer, while the shared one and its other user stay untouched.
    Material* own = first->GetMaterial();
    own->SetColor("_Color1", Color::Blue());
    EXPECT_NE(own, &shared);
    EXPECT_EQ(first->GetMaterial(), own);
    EXPECT_EQ(first->ActiveMaterial(), own);
    EXPECT_EQ(second->ActiveMaterial(), &shared);
    EXPECT_EQ(shared.GetColor("_Color1"), Color::Red());
    EXPECT_EQ(own->Name(), "Shared (Instance)");

    // Setting a shared material puts the renderer's own copy out of use, even when it is the
    // material the copy was made from.
    first->SetSharedMaterial(&shared);
    EXPECT_EQ(first->ActiveMaterial(), &shared);
    // A renderer that was given neither sprite nor material still gets a material of its own.
    EXPECT_NE(AddSprite("bare", nullptr)->GetMaterial(), nullptr);
}

TEST_F(RenderSystemTest, LinesFollowTheirPointsWidthAndGradient)
{
    // Half a pixel up, so that pixel centres lie 0, 1, 2 ... pixels from the line's middle.
    auto* line = SceneObject::Create("line")->AddComponent<LineRenderer>();
    // The line runs 12 units to the right and then 3 up, 15 in all, from pixel column 20 to 140. A
    // width of 0.6 is 6 pixels, 3 on either side.
    line->SetPositions({{-6, 0.05f, 0}, {6, 0.05f, 0}, {6, 3.05f, 0}});
    line->SetStartWidth(0.6f);
    line->SetEndWidth(0.6f);
    line->SetStartColor(Color::Red());
    line->SetEndColor(Color::Blue());
    EXPECT_EQ(line->StartColor(), Color::Red());
    EXPECT_EQ(line->EndColor(), Color::Blue());
    DrawFrame();
    // Colour follows the length, not the number of points: the corner is at 12 / 15 = 0.8, about
    // 51 red and 204 blue. By points it would be an even mix.
    Color32 start = Pixel(22, 50), corner = Pixel(139, 51), end = Pixel(140, 78);
    EXPECT_GT(start.r, 240);
    EXPECT_LT(start.b, 15);
    EXPECT_GT(end.b, 240);
    EXPECT_LT(end.r, 15);
    EXPECT_GT(corner.r, 40);
    EXPECT_GT(corner.b, 150);
    EXPECT_EQ(Pixel(80, 50).g, 0);
    EXPECT_EQ(Pixel(80, 52).a, 255);
    EXPECT_EQ(Pixel(80, 55), BACKGROUND);
    EXPECT_EQ(Pixel(80, 45), BACKGROUND);
    EXPECT_EQ(Pixel(100, 65), BACKGROUND);
    // The line has no cap: two pixels before its first point there is nothing.
    EXPECT_EQ(Pixel(18, 50), BACKGROUND);
    // The centre of row 53 lies 3 pixels from the middle, right on the line's edge, so it is
    // smoothed to a mix with the background. Row 52 is fully covered.
    Color32 edge = Pixel(80, 53), inside = Pixel(80, 52);
    EXPECT_GT(edge.r, BACKGROUND.r + 20);
    EXPECT_LT(edge.r, inside.r - 20);
}

TEST_F(RenderSystemTest, LinesInLocalSpaceMoveWithTheirObjectAndLoopsClose)
{
    SceneObject* object = SceneObject::Create("square");
    object->GetTransform()->SetPosition({-4, 0, 0});
    auto* line = object->AddComponent<LineRenderer>();
    // The points now count from the object at x = -4, so the corners fall on pixel columns 30 and
    // 50 and rows 40 and 60.
    line->SetUseWorldSpace(false);
    line->SetStartWidth(0.4f);
    line->SetEndWidth(0.4f);
    line->SetPositions({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    line->SetColorGradient(Gradient({{Color::Green(), 0}}, {}));
    DrawFrame();
    EXPECT_EQ(Pixel(40, 40), GREEN);
    EXPECT_EQ(Pixel(50, 50), GREEN);
    EXPECT_EQ(Pixel(30, 50), BACKGROUND);
    EXPECT_EQ(Pixel(40, 50), BACKGROUND);

    // Four points give three segments; the loop adds the one from the last point back to the
    // first, which is the left side at column 30.
    line->SetLoop(true);
    DrawFrame();
    EXPECT_EQ(Pixel(30, 50), GREEN);
}

/// Lays a ripple over the frame while it has a material, else passes the frame on.
class RippleProbe : public ImageEffect
{
public:
    static void Describe(TypeBuilder<RippleProbe>& type) { type.Base<ImageEffect>(); }
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override
    {
        ++calls;
        // A null material gives a plain copy. The destination has to be written in either case, as
        // it becomes the frame.
        Graphics::Blit(source, destination, material);
    }
    Material* material = nullptr;
    int calls = 0;
};

TEST_F(RenderSystemTest, ImageEffectsOnTheMainCameraRewriteTheFrameBeforeTheUi)
{
    AddSprite("red", Square(RED));
    auto* effect = camera->GetSceneObject()->AddComponent<RippleProbe>();
    DrawFrame();
    EXPECT_EQ(effect->calls, 1);
    EXPECT_EQ(Pixel(80, 50), RED);
    EXPECT_EQ(Pixel(80, 80), BACKGROUND);

    Material ripple("Ripple", Material::RIPPLE_SHADER);
    // The centre is given as a share of the frame, here pixel (80, 50). Radius and thickness count
    // in frame heights: 30 and 10 pixels, a ring from 25 to 35 pixels out. The probe at row 80 is
    // in its middle, those 42 and 18 pixels away are outside.
    ripple.SetVector("_Center", {0.5f, 0.5f, 0, 0});
    ripple.SetFloat("_Radius", 0.3f);
    ripple.SetFloat("_Thickness", 0.1f);
    effect->material = &ripple;
    DrawFrame();
    EXPECT_EQ(Pixel(80, 50), RED);
    Color32 ring = Pixel(80, 80);
    EXPECT_GT(ring.r, BACKGROUND.r + 40);
    EXPECT_EQ(Pixel(80, 92), BACKGROUND);
    EXPECT_EQ(Pixel(80, 68), BACKGROUND);

    effect->SetEnabled(false);
    DrawFrame();
    // Still 2, since a disabled effect is skipped and the frame passes by it.
    EXPECT_EQ(effect->calls, 2);
    EXPECT_EQ(Pixel(80, 80), BACKGROUND);
}

TEST_F(RenderSystemTest, TheRipplePushesThePictureOutwardsWithinItsRing)
{
    AddSprite("red", Square(RED));
    auto* effect = camera->GetSceneObject()->AddComponent<RippleProbe>();
    DrawFrame();
    // The sprite ends at column 90, so any red found here later has been carried outwards by the
    // ripple.
    EXPECT_EQ(Pixel(92, 50), BACKGROUND);

    // A ring 8 to 16 pixels from the centre: its middle shows the sprite's edge 4 pixels further in.
    Material ripple("Ripple", Material::RIPPLE_SHADER);
    ripple.SetVector("_Center", {0.5f, 0.5f, 0, 0});
    ripple.SetFloat("_Radius", 0.12f);
    ripple.SetFloat("_Thickness", 0.08f);
    effect->material = &ripple;
    DrawFrame();
    Color32 pushed = Pixel(92, 50);
    EXPECT_GT(pushed.r, 240);
    // The ring also brightens what it shows, so green need not be 0; a large gap between red and
    // green is enough to tell the sprite from the background.
    EXPECT_GT(pushed.r - pushed.g, 100) << ::testing::PrintToString(pushed);
    EXPECT_EQ(Pixel(80, 50), RED);
    EXPECT_EQ(Pixel(80, 80), BACKGROUND);
}

TEST_F(RenderSystemTest, AUiPassReplacesTheOverlayAndDrawsOverTheScene)
{
    AddSprite("red", Square(RED));
    system().SetUiPass(
        [](DrawContext& context) {
            // Half blue over red gives 127.5 in both channels, near 128. The rectangle begins at
            // column 75, so (72, 50) keeps the sprite's plain red.
            context.FillRect({75, 45, 10, 10}, Color(0, 0, 1, 0.5f));
        });
    DrawFrame();
    EXPECT_TRUE(ChannelsNear(Pixel(80, 50), Color32(128, 0, 128, 255)));
    EXPECT_EQ(Pixel(72, 50), RED);
}

TEST_F(RenderSystemTest, DebugLinesShowOverTheScene)
{
    // The lines are kept outside the fixture and shared between tests, so they are cleared before
    // and after.
    DebugLines::Clear();
    DebugLines::DrawLine({-5, 2, 0}, {5, 2, 0}, Color::Green(), 1);
    DrawFrame();
    EXPECT_EQ(Pixel(80, 70), GREEN);
    DebugLines::Clear();
}

TEST_F(RenderSystemTest, LetsGoOfATargetThatIsDestroyed)
{
    {
        Headless shortLived(32, 32);
        system().SetTarget(&shortLived);
        runtime.Advance(0.1);
        EXPECT_EQ(system().Target(), &shortLived);
        EXPECT_NE(system().LastFrame(), nullptr);
    }
    EXPECT_EQ(system().Target(), nullptr);
    EXPECT_EQ(system().LastFrame(), nullptr);
    // A frame without a target must pass quietly. DrawFrame cannot be used here, since it asserts
    // that there is a frame to read.
    runtime.Advance(0.1);
    EXPECT_EQ(system().ReadLastFrame(), nullptr);

    system().SetTarget(&target);
    // The new size is picked up with the next frame, by the picture read back as well as by
    // Screen.
    target.Resize(40, 20);
    DrawFrame();
    EXPECT_EQ(frame->Width(), 40);
    EXPECT_EQ(Screen::Height(), 20);
}

} // namespace
