/*
 * Checks helpers that change only the alpha of a UI graphic, either directly or depending on
 * whether its picture exists. Each test creates a Runtime before its scene objects.
 */
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/core/extensions/GraphicExtensions.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;
using Zemu::Extensions::GraphicExtensions;

namespace
{

TEST(GraphicExtensions, SetAlphaKeepsTheColour)
{
    Runtime runtime;
    auto* image = SceneObject::Create("i")->AddComponent<Image>();
    image->SetColor(Color(0.2f, 0.4f, 0.6f, 1));
    // The new colour is both returned and stored on the image.
    EXPECT_EQ(GraphicExtensions::SetAlpha(*image, 0.5f), Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(image->GetColor(), Color(0.2f, 0.4f, 0.6f, 0.5f));
}

TEST(GraphicExtensions, AlphaFollowsWhetherThePictureIsThere)
{
    Runtime runtime;
    auto* image = SceneObject::Create("i")->AddComponent<Image>();
    // The new image was given no sprite, so alpha becomes 0 and the requested 0.8 is ignored.
    GraphicExtensions::SetAlphaFromTextureStatus(*image, 0.8f);
    EXPECT_EQ(image->GetColor().a, 0);

    auto texture = std::make_unique<Texture>("t", 4, 4);
    auto* raw = SceneObject::Create("r")->AddComponent<RawImage>();
    raw->SetTexture(texture.get());
    GraphicExtensions::SetAlphaFromTextureStatus(*raw, 0.8f);
    EXPECT_FLOAT_EQ(raw->GetColor().a, 0.8f);
    // The raw image is not told about this: its texture was set earlier and never cleared. Alpha
    // still drops to 0 because a destroyed texture counts as missing.
    Object::DestroyImmediate(texture.get());
    GraphicExtensions::SetAlphaFromTextureStatus(*raw);
    EXPECT_EQ(raw->GetColor().a, 0);
}

} // namespace
