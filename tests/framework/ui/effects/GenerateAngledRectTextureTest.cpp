/*
 * Checks a generator of white textures with one corner cut off as a transparent triangle. The
 * tests set the size, corner size and corner, generate a texture and count its clear pixels along
 * rows and columns; row 0 is the bottom one. GenerateTexture hands the texture to the caller,
 * while AssignTexture puts one on the raw image that shares the generator's object.
 */
#include "framework/ui/effects/GenerateAngledRectTexture.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Color32.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <memory>

using Engine::Color32;
using Corners = Zemu::UI::GenerateAngledRectTexture::Corners;

namespace
{

class GenerateAngledRectTextureTest : public Support::UiFixture
{
protected:
    GenerateAngledRectTextureTest()
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Angled");
        object->ReplaceTransform<Engine::RectTransform>();
        image = object->AddComponent<Engine::RawImage>();
        generator = object->AddComponent<Zemu::UI::GenerateAngledRectTexture>();
    }

    /// The transparent pixels of row y.
    static int ClearInRow(const Engine::Texture& texture, int y)
    {
        // Adds 1 for each pixel whose alpha is exactly 0, since the comparison converts to 0 or 1;
        // a partly transparent pixel would not count.
        int count = 0;
        for (int x = 0; x < texture.Width(); ++x)
            count += texture.GetPixel(x, y).a == 0;
        return count;
    }
    static int ClearInColumn(const Engine::Texture& texture, int x)
    {
        int count = 0;
        for (int y = 0; y < texture.Height(); ++y)
            count += texture.GetPixel(x, y).a == 0;
        return count;
    }

    Engine::RawImage* image = nullptr;
    Zemu::UI::GenerateAngledRectTexture* generator = nullptr;
};

TEST_F(GenerateAngledRectTextureTest, TheBottomLeftCutNarrowsRowByRow)
{
    generator->SetCorner(Corners::BottomLeft);
    std::unique_ptr<Engine::Texture> texture = generator->GenerateTexture();
    ASSERT_EQ(texture->Width(), 256);
    // With the default corner of 64 x 64, row y loses 64 - y pixels: 64 at the bottom, 32 in row
    // 32, a single one in row 63 and none from row 64 on.
    EXPECT_EQ(ClearInRow(*texture, 0), 64);
    EXPECT_EQ(ClearInRow(*texture, 32), 32);
    EXPECT_EQ(ClearInRow(*texture, 63), 1);
    EXPECT_EQ(ClearInRow(*texture, 64), 0);
    EXPECT_EQ(texture->GetPixel(0, 0), Color32(0, 0, 0, 0));
    EXPECT_EQ(texture->GetPixel(64, 0), Color32(255, 255, 255, 255));
}

// Uneven sizes, 100 x 80 with a cut of 30 x 20, reveal any mix-up of width and height. Each case
// names the corner's outermost pixel, through whose row and column the legs of the triangle run.
TEST_F(GenerateAngledRectTextureTest, EveryCornerCutsATriangleWithLegsOfTheCornerSize)
{
    struct Case
    {
        Corners corner;
        int x, y;
    };
    generator->SetSize({100, 80});
    generator->SetCornerSize({30, 20});
    for (const Case& c : {Case{Corners::TopLeft, 0, 79}, Case{Corners::TopRight, 99, 79},
                          Case{Corners::BottomLeft, 0, 0}, Case{Corners::BottomRight, 99, 0}})
    {
        SCOPED_TRACE(Engine::EnumInfo::ToString(c.corner));
        generator->SetCorner(c.corner);
        std::unique_ptr<Engine::Texture> texture = generator->GenerateTexture();
        EXPECT_EQ(texture->GetPixel(c.x, c.y).a, 0);
        EXPECT_EQ(ClearInRow(*texture, c.y), 30);
        EXPECT_EQ(ClearInColumn(*texture, c.x), 20);
        // Mirroring the coordinates gives the diagonally opposite corner, which must stay opaque:
        // (0, 79) becomes (99, 0).
        EXPECT_EQ(texture->GetPixel(99 - c.x, 79 - c.y), Color32(255, 255, 255, 255));
    }
}

TEST_F(GenerateAngledRectTextureTest, ACornerOfNoSizeCutsNothingAndSizesAreCapped)
{
    // A corner without width removes nothing, whatever its height; row 255 is the top row, where
    // the default corner would be cut.
    generator->SetCornerSize({0, 64});
    std::unique_ptr<Engine::Texture> texture = generator->GenerateTexture();
    EXPECT_EQ(ClearInRow(*texture, 255), 0);

    generator->SetSize({40, 30});
    // Each side of the corner is capped at the same side of the texture, so 100 x 100 becomes 40 x
    // 30. The size is set first because the cap depends on it.
    generator->SetCornerSize({100, 100});
    EXPECT_EQ(generator->CornerSize(), Engine::Vector2Int(40, 30));
}

TEST_F(GenerateAngledRectTextureTest, AssignTextureShowsANewTextureOnTheRawImage)
{
    generator->AssignTexture();
    ASSERT_NE(image->GetTexture(), nullptr);
    EXPECT_EQ(image->GetTexture()->Width(), 256);
    // The top-left pixel is clear because the corner was left at its default.
    EXPECT_EQ(image->GetTexture()->GetPixel(0, 255).a, 0);
}

} // namespace
