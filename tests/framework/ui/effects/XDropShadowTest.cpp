/*
 * Checks a drop shadow that blurs the picture of another graphic and shows the result, tinted, on
 * a raw image of its own. The setters clamp and store their values, and UpdateView then reads the
 * source, sizes and places the shadow's rectangle and produces the blurred texture. The tests look
 * at the rectangle, the texture and finally the pixels of a rendered frame. Two measures stay
 * apart throughout: the rectangle follows the source's canvas units, the blur the pixels of its
 * texture or sprite.
 */
#include "framework/ui/effects/XDropShadow.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Color32.h"
#include "engine/rendering/RenderSystem.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include "support/UiFixture.h"
#include "support/UiRects.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Engine::Color32;
using Engine::Vector2;
using Zemu::UI::XDropShadow;

namespace
{

/// An overlay canvas the size of the headless frame, a white raw image of 200 x 100 units at (100, 100)
/// as the source, and a shadow object made before it (so drawn behind it).
class XDropShadowTest : public Support::UiFixture
{
protected:
    XDropShadowTest()
    {
        Engine::Screen::SetSize(WIDTH, HEIGHT);
        Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
        canvas->ReplaceTransform<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
        // The rectangle given here is a placeholder; the shadow takes its size and position from
        // the source when it updates.
        shadow =
            Support::PlaceRect("Shadow", canvas, 0, 0, 10, 10)->GetSceneObject()->AddComponent<XDropShadow>();
        sourceRect = Support::PlaceRect("Source", canvas, 100, 100, 200, 100);
        source = sourceRect->GetSceneObject()->AddComponent<Engine::RawImage>();
        texture = std::make_unique<Engine::Texture>("White", 64, 32);
        // The 64 x 32 pixels are stretched over the source's 200 x 100 units, so blur sizes below
        // are computed from 64 and 32 and not from the rectangle.
        texture->SetPixels(std::vector<Color32>(64 * 32, Color32(255, 255, 255, 255)));
        source->SetTexture(texture.get());
        shadow->SetSourceGraphic(source);
    }

    Engine::RectTransform* ShadowRect() const
    {
        return static_cast<Engine::RectTransform*>(shadow->GetTransform());
    }

    XDropShadow* shadow = nullptr;
    Engine::RectTransform* sourceRect = nullptr;
    Engine::RawImage* source = nullptr;
    std::unique_ptr<Engine::Texture> texture;
};

// Offsets are held to -0.5 to 0.5, the size to 0 to 4 and the blur radius to 1 to 32. The cases
// exceed each limit in turn and include values in range, which are stored unchanged. One input
// serves both offsets, as they share their limits.
TEST_F(XDropShadowTest, SettersKeepTheirValuesInRange)
{
    struct Case
    {
        float offsetX, storedOffsetX, size, storedSize;
        int radius, storedRadius;
    };
    for (const Case& c :
         {Case{0.8f, 0.5f, 5, 4, 0, 1}, Case{-0.2f, -0.2f, -1, 0, 40, 32}, Case{-0.9f, -0.5f, 2, 2, 2, 2}})
    {
        shadow->SetOffsetX(c.offsetX);
        shadow->SetOffsetY(c.offsetX);
        shadow->SetSize(c.size);
        shadow->SetBlurRadius(c.radius);
        EXPECT_FLOAT_EQ(shadow->OffsetX(), c.storedOffsetX);
        EXPECT_FLOAT_EQ(shadow->OffsetY(), c.storedOffsetX);
        EXPECT_FLOAT_EQ(shadow->Size(), c.storedSize);
        EXPECT_EQ(shadow->BlurRadius(), c.storedRadius);
    }
}

TEST_F(XDropShadowTest, TheShadowCoversTheSourceShiftedByItsOffsets)
{
    shadow->UpdateView();
    EXPECT_EQ(ShadowRect()->SizeDelta(), Vector2(200, 100));
    // The default offsets are fractions of the shadow's size: 0.1 * 200 moves it 20 to the right
    // and -0.15 * 100 moves it 15 down from (100, 100).
    EXPECT_EQ(ShadowRect()->AnchoredPosition(), Vector2(120, 85));

    // A new size takes effect without another UpdateView. The offsets grow with it: 0.1 * 300 = 30
    // and -0.15 * 150 = -22.5, hence (130, 77.5).
    shadow->SetSize(1.5f);
    EXPECT_EQ(ShadowRect()->SizeDelta(), Vector2(300, 150));
    EXPECT_EQ(ShadowRect()->AnchoredPosition(), Vector2(130, 77.5f));
}

TEST_F(XDropShadowTest, UpdateViewShowsABlackBlurWithABorderOfThreeRadii)
{
    shadow->UpdateView();
    Engine::Texture* blurred = shadow->BlurredTexture();
    ASSERT_NE(blurred, nullptr);
    // The default blur radius of 4 gives a border of 3 * 4 = 12 pixels on each side, so 64 x 32
    // grows to 88 x 56.
    EXPECT_EQ(blurred->Width(), 64 + 2 * 12);
    EXPECT_EQ(blurred->Height(), 32 + 2 * 12);
    Engine::Color colour = shadow->GetComponent<Engine::RawImage>()->GetColor();
    // The raw image's colour carries the default opacity of 64 as its alpha.
    EXPECT_EQ(Color32(colour), Color32(0, 0, 0, 64));

    // The next view releases the blur before it; a pre-blurred texture replaces blurring.
    Engine::Ref<Engine::Texture> first = blurred;
    // Radius 2 needs a border of only 6 pixels. The reference to the earlier texture turns false
    // once that texture has been destroyed.
    shadow->SetBlurRadius(2);
    shadow->UpdateView();
    EXPECT_FALSE(first);
    EXPECT_EQ(shadow->BlurredTexture()->Width(), 64 + 2 * 6);
    Engine::Texture ready("Ready", 8, 8);
    shadow->SetPreBlurredTexture(&ready);
    shadow->UpdateView();
    // The supplied texture is shown as it is, the same object without a copy or a border.
    EXPECT_EQ(shadow->BlurredTexture(), &ready);
}

TEST_F(XDropShadowTest, AnImageSourceBlursOnlyItsSpritesRegionOfTheSheet)
{
    auto sheet = std::make_unique<Engine::Texture>("Sheet", 64, 64);
    // The sprite covers 20 x 10 pixels of the 64 x 64 sheet. With the border of 12 on each side
    // the blur measures 44 x 34; blurring the whole sheet would give 88 x 88.
    Engine::Sprite sprite("Part", sheet.get(), Engine::Rect(16, 8, 20, 10));
    Engine::SceneObject* object = Engine::SceneObject::Create("Picture");
    object->ReplaceTransform<Engine::RectTransform>();
    auto* image = object->AddComponent<Engine::Image>();
    image->SetSprite(&sprite);
    shadow->SetSourceGraphic(image);
    shadow->UpdateView();
    ASSERT_NE(shadow->BlurredTexture(), nullptr);
    EXPECT_EQ(shadow->BlurredTexture()->Width(), 20 + 24);
    EXPECT_EQ(shadow->BlurredTexture()->Height(), 10 + 24);
}

// Two ways of having nothing to blur: no source graphic at all, and a source without a texture.
// Both leave the blurred texture null.
TEST_F(XDropShadowTest, WithoutASourceOrPictureNothingIsShown)
{
    shadow->SetSourceGraphic(nullptr);
    shadow->UpdateView();
    EXPECT_EQ(shadow->BlurredTexture(), nullptr);
    shadow->SetSourceGraphic(source);
    source->SetTexture(nullptr);
    shadow->UpdateView();
    EXPECT_EQ(shadow->BlurredTexture(), nullptr);
}

TEST_F(XDropShadowTest, TheShadowIsDrawnBehindItsGraphic)
{
    source->SetColor(Engine::Color::Red());
    // Full opacity and a larger shadow leave a clearly dark area that the source does not cover.
    shadow->SetOpacity(255);
    shadow->SetSize(1.5f);
    shadow->UpdateView();
    Frames(1);
    std::unique_ptr<Engine::Texture> frame = runtime.System<Engine::RenderSystem>().ReadLastFrame();
    ASSERT_NE(frame, nullptr);
    Color32 background = frame->GetPixel(5, 5);
    // This point lies inside both rectangles, so pure red means the source was drawn over the
    // shadow.
    EXPECT_EQ(frame->GetPixel(200, 150), Color32(255, 0, 0, 255));
    // Right of the source, inside the shadow's solid middle.
    Color32 shade = frame->GetPixel(330, 150);
    EXPECT_LT(shade.r + shade.g + shade.b, background.r + background.g + background.b);
    EXPECT_EQ(frame->GetPixel(600, 300), background);
}

} // namespace
