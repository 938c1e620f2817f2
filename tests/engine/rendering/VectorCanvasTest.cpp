/*
 * Draws shapes on a VectorCanvas and checks them by the alpha they leave: its sum must match the
 * area known from geometry, and edge pixels must be partly covered. Further tests cover blending
 * and the step from canvas to texture. The VectorSprites tests then look at the built-in pictures,
 * at the registry that draws a picture when it is first asked for and keeps it, and at the way
 * such pictures are named when a reference to them is written.
 */
#include "engine/rendering/VectorCanvas.h"

#include "engine/rendering/VectorSprites.h"

#include "engine/core/Runtime.h"
#include "engine/files/ResourceReference.h"
#include "engine/files/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/registration/EngineTypes.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace
{

using namespace Engine;

// For an opaque shape on an empty canvas, alpha is the share of the pixel that is covered, so the
// sum is the area in pixels: a pixel covered by half adds 0.5.
float CoveredArea(const VectorCanvas& canvas)
{
    float area = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            area += canvas.GetPixel(x, y).a;
    return area;
}

// The margins of 0.02 keep rounding errors at empty and full pixels from being counted. The
// condition adds 0 or 1.
int PartlyCovered(const VectorCanvas& canvas)
{
    int partly = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            partly += canvas.GetPixel(x, y).a > 0.02f && canvas.GetPixel(x, y).a < 0.98f;
    return partly;
}

TEST(VectorCanvas, ShapesCoverTheirAreaWithPartlyCoveredEdgePixels)
{
    struct Case
    {
        const char* shape;
        std::function<void(VectorCanvas&)> draw;
        float area;
        Vector2 inside;
        Vector2 outside;
    };
    const Color white = Color::White();
    const Case cases[] = {
        {"circle",
         [&](VectorCanvas& c) {
             // The odd radius makes the edge cut through pixels. The area is about 333.3, and the
             // point at 32, 44 lies beyond the radius.
             c.FillCircle({32, 32}, 10.3f, white);
         },
         Mathf::PI * 10.3f * 10.3f,
         {32, 32},
         {32, 44}},
        {"square",
         [&](VectorCanvas& c) {
             // Starting at 10.5 puts all four edges in the middle of pixels, so these are covered
             // by half while the area stays 20 * 10 = 200.
             c.FillRoundedRect({10.5f, 10.5f, 20, 10}, 0, white);
         },
         200,
         {20, 15},
         {20, 22}},
        {"rounded",
         [&](VectorCanvas& c) {
             // Four rounded corners together lose the difference between a square of side 12 and a
             // circle of radius 6, which is (4 - pi) * 36 or about 30.9, leaving 369.1.
             c.FillRoundedRect({10, 10, 20, 20}, 6, white);
         },
         400 - (4 - Mathf::PI) * 36,
         {20, 20},
         {10, 10}},
        {"triangle",
         [&](VectorCanvas& c) {
             // Half of 30 * 30 is 450. The long side runs along x + y = 50, so 30, 30 lies
             // outside.
             c.FillPolygon({{10, 10}, {40, 10}, {10, 40}}, white);
         },
         450,
         {15, 15},
         {30, 30}},
        {"stroke",
         [&](VectorCanvas& c) {
             // The line covers 30 * 5 = 150, and its two round ends make up one circle of radius
             // 2.5, about 19.6 more.
             c.StrokePath({{10, 20.3f}, {40, 20.3f}}, 5, white);
         },
         30 * 5 + Mathf::PI * 2.5f * 2.5f,
         {25, 20},
         {25, 25}},
        // Round joins add a circle's area, each square corner loses the overlap of its two sides.
        {"closed stroke",
         [&](VectorCanvas& c) {
             // Four sides of 20 and a width of 2 give 160. The joins add a circle of radius 1 and
             // the corners lose 1 each, so about 159.1 remains.
             c.StrokePath({{10.3f, 10.3f}, {30.3f, 10.3f}, {30.3f, 30.3f}, {10.3f, 30.3f}}, 2, white, true);
         },
         80 * 2 + Mathf::PI - 4,
         {20, 10},
         {20, 20}},
    };
    for (const Case& c : cases)
    {
        // Each shape needs an empty canvas, as the sum would otherwise include the shapes before
        // it.
        VectorCanvas canvas(64, 64);
        c.draw(canvas);
        EXPECT_NEAR(CoveredArea(canvas), c.area, c.area * 0.02f) << c.shape;
        EXPECT_GT(PartlyCovered(canvas), 4) << c.shape;
        EXPECT_FLOAT_EQ(canvas.GetPixel(static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)).a, 1)
            << c.shape;
        EXPECT_FLOAT_EQ(canvas.GetPixel(static_cast<int>(c.outside.x), static_cast<int>(c.outside.y)).a, 0)
            << c.shape;
    }
}

TEST(VectorCanvas, LaysShapesOverWhatIsThere)
{
    VectorCanvas canvas(8, 8);
    canvas.FillRoundedRect({0, 0, 8, 8}, 0, Color::Red());
    // A quarter of blue over opaque red keeps 0.75 of the red, and the alpha stays 1.
    canvas.FillRoundedRect({0, 0, 8, 8}, 0, Color(0, 0, 1, 0.25f));
    EXPECT_THAT(canvas.GetPixel(3, 3), IsNear(Color(0.75f, 0, 0.25f, 1)));

    VectorCanvas clear(8, 8);
    clear.FillRoundedRect({0, 0, 8, 8}, 0, Color(0, 1, 0, 0.5f));
    // The second layer covers half of what the first left open: 0.5 + 0.5 * 0.5 = 0.75. The colour
    // stays full green and is not darkened by the alpha.
    clear.FillRoundedRect({0, 0, 8, 8}, 0, Color(0, 1, 0, 0.5f));
    EXPECT_THAT(clear.GetPixel(3, 3), IsNear(Color(0, 1, 0, 0.75f)));
    EXPECT_EQ(clear.GetPixel(-1, 3), Color::Clear());
}

TEST(VectorCanvas, TexturesKeepTransparentPixelsFreeOfDarkFringes)
{
    VectorCanvas canvas(16, 16);
    canvas.FillCircle({8, 8}, 4, Color::White());
    std::unique_ptr<Texture> texture = canvas.ToTexture("circle");
    ASSERT_EQ(texture->Width(), 16);
    EXPECT_EQ(texture->GetPixel(8, 8), Color32(255, 255, 255, 255));
    // The circle ends at y = 12, so this is the first pixel above it. It is fully transparent yet
    // carries the white of its neighbour, so that filtering between the two does not mix in black.
    // Pixels far from the shape stay zero.
    Color32 beside = texture->GetPixel(8, 12);
    EXPECT_EQ(beside.a, 0);
    EXPECT_EQ(beside.r, 255);
    EXPECT_EQ(texture->GetPixel(0, 0), Color32(0, 0, 0, 0));
}

TEST(VectorSprites, DrawsTheBuiltInPicturesOnceWithSmoothEdges)
{
    for (const char* path :
         {VectorSprites::SQUARE, VectorSprites::CIRCLE, VectorSprites::BALL, VectorSprites::TILE,
          VectorSprites::PIPE_STRAIGHT, VectorSprites::PIPE_CORNER, VectorSprites::PIPE_T,
          VectorSprites::PIPE_CROSS, VectorSprites::PIPE_END, VectorSprites::STAR, VectorSprites::TROPHY,
          VectorSprites::LOCK, VectorSprites::ARROW, VectorSprites::ROTATE_ARROW})
    {
        Sprite* sprite = VectorSprites::Find(path);
        ASSERT_NE(sprite, nullptr) << path;
        // Asking again must return the same sprite and not a second drawing.
        EXPECT_EQ(VectorSprites::Find(path), sprite) << path;
        ASSERT_NE(sprite->GetTexture(), nullptr);
        EXPECT_EQ(sprite->GetTexture()->Width(), VectorSprites::PICTURE_SIZE) << path;
        EXPECT_THAT(sprite->Size(), IsNear(Vector2(1, 1))) << path;
        int opaque = 0, partly = 0;
        for (const Color32& pixel : sprite->GetTexture()->Pixels())
        {
            opaque += pixel.a == 255;
            partly += pixel.a > 0 && pixel.a < 255;
        }
        EXPECT_GT(opaque, 500) << path;
        // The square is exempt, as it need not have soft edges; the other pictures must have more
        // than 50 partly covered pixels.
        EXPECT_TRUE(std::string(path) == VectorSprites::SQUARE || partly > 50) << path << ": " << partly;
    }
}

TEST(VectorSprites, PipesMeetTheMiddlesOfTheTileEdgesTheyJoin)
{
    constexpr int S = VectorSprites::PICTURE_SIZE, MID = S / 2;
    struct Case
    {
        const char* path;
        bool left, right, bottom, top;
    };
    for (const Case& c : {Case{VectorSprites::PIPE_STRAIGHT, true, true, false, false},
                          Case{VectorSprites::PIPE_CORNER, true, false, true, false},
                          Case{VectorSprites::PIPE_T, true, true, true, false},
                          Case{VectorSprites::PIPE_CROSS, true, true, true, true},
                          Case{VectorSprites::PIPE_END, true, false, false, false}})
    {
        const Texture* texture = VectorSprites::Find(c.path)->GetTexture();
        // Compared in both directions: the middle of an edge must be opaque where the pipe joins
        // it and must not be where it does not, so that neighbouring tiles connect just where they
        // should.
        EXPECT_EQ(texture->GetPixel(0, MID).a == 255, c.left) << c.path;
        EXPECT_EQ(texture->GetPixel(S - 1, MID).a == 255, c.right) << c.path;
        EXPECT_EQ(texture->GetPixel(MID, 0).a == 255, c.bottom) << c.path;
        EXPECT_EQ(texture->GetPixel(MID, S - 1).a == 255, c.top) << c.path;
        EXPECT_EQ(texture->GetPixel(0, 0).a, 0) << c.path;
    }
}

TEST(VectorSprites, RegisteredDrawingsReplaceEarlierOnesUntilUnregistered)
{
    const std::string path = "Sprites/TestOnly";
    EXPECT_FALSE(VectorSprites::Has(path));
    EXPECT_EQ(VectorSprites::Find(path), nullptr);
    int drawn = 0;
    // Counts its calls through a reference to the local counter, so the drawing has to be
    // unregistered before this test ends.
    auto generator = [&drawn](const std::string& name)
    {
        ++drawn;
        VectorCanvas canvas(4, 4);
        return std::make_unique<Sprite>(name, canvas.ToTexture(name));
    };
    VectorSprites::Register(path, generator);
    Sprite* first = VectorSprites::Find(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), path);
    EXPECT_EQ(VectorSprites::Find(path), first);
    EXPECT_EQ(drawn, 1);
    // Registering again drops the kept sprite even though the generator is the same, so the next
    // Find draws a second time.
    VectorSprites::Register(path, generator);
    EXPECT_NE(VectorSprites::Find(path), nullptr);
    EXPECT_EQ(drawn, 2);
    VectorSprites::Unregister(path);
    EXPECT_FALSE(VectorSprites::Has(path));
    EXPECT_EQ(VectorSprites::Find(path), nullptr);
}

TEST(VectorSprites, DrawnPicturesAreWrittenByTheirPathWhileTheyLive)
{
    Runtime runtime;
    RegisterEngineTypes();
    Sprite* tile = Resources::Load<Sprite>(VectorSprites::TILE);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(Resources::PathOf(tile), VectorSprites::TILE);
    // A reference is written as the path of the picture plus the name of its type.
    EXPECT_EQ(nlohmann::json(*ResourceReference::Write(tile)),
              nlohmann::json({{"resource", VectorSprites::TILE}, {"kind", "Engine.Sprite"}}));

    const std::string path = "Sprites/TestGone";
    VectorSprites::Register(path, [](const std::string& name)
                            { return std::make_unique<Sprite>(name, VectorCanvas(4, 4).ToTexture(name)); });
    const Sprite* drawn = Resources::Load<Sprite>(path);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(Resources::PathOf(drawn), path);
    // Removing the drawing also removes its path. The pointer serves merely as a key here and is
    // not followed any more.
    VectorSprites::Unregister(path);
    EXPECT_EQ(Resources::PathOf(drawn), std::nullopt);
}

} // namespace
