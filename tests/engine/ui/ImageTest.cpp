/*
 * Checks how images are drawn by rendering a frame and reading single pixels back. Each test gives
 * an image a tiny sprite of plain colours, picks a drawing type, calls DrawFrame and probes points
 * whose colour tells which part of the sprite landed there. Pixel coordinates start at the lower
 * left, and a changed setting shows only after another DrawFrame.
 */
#include "engine/ui/Image.h"

#include "UiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace Engine;

class ImageTest : public Support::UiFixture
{
protected:
    /// A sprite of 9 x 9 pixels with a 3-pixel border: red corners, green edges, a blue middle.
    Sprite* Bordered()
    {
        std::vector<Color32> pattern;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
            {
                // Counts the axes on which the pixel lies in the border: (1, 1) gives 2 and is a
                // corner, (4, 1) gives 1 and is an edge, (4, 4) gives 0 and is the middle.
                int edges = (x < 3 || x > 5) + (y < 3 || y > 5);
                pattern.push_back(edges == 2 ? RED : edges == 1 ? GREEN : BLUE);
            }
        Sprite* sprite = MakeSprite(9, 9, pattern);
        sprite->SetBorder({3, 3, 3, 3});
        return sprite;
    }
};

TEST_F(ImageTest, SlicedImagesKeepTheirBorderAndStretchTheirMiddle)
{
    // At 60 x 30 the borders stay 3 pixels wide, so the middle stretches over x = 3 to 56 and y =
    // 3 to 26. The probe at (4, 4) lies just inside it.
    Image* image = AddImage("Sliced", 0, 0, 60, 30, Color::White());
    image->SetSprite(Bordered());
    image->SetType(Image::Type::Sliced);
    DrawFrame();
    EXPECT_EQ(Pixel(1, 1), RED);
    EXPECT_EQ(Pixel(58, 28), RED);
    EXPECT_EQ(Pixel(30, 1), GREEN);
    EXPECT_EQ(Pixel(1, 15), GREEN);
    EXPECT_EQ(Pixel(4, 4), BLUE);
    EXPECT_EQ(Pixel(30, 15), BLUE);

    image->SetFillCenter(false);
    DrawFrame();
    EXPECT_EQ(Pixel(30, 15), BACKGROUND);
    EXPECT_EQ(Pixel(30, 1), GREEN);

    // Borders wider than the image share what there is.
    image->GetRectTransform()->SetSizeDelta({4, 4});
    DrawFrame();
    EXPECT_EQ(Pixel(0, 0), RED);
    EXPECT_EQ(Pixel(3, 3), RED);
    EXPECT_EQ(Pixel(4, 4), BACKGROUND);
}

TEST_F(ImageTest, TiledImagesRepeatTheirMiddleAtItsOwnSize)
{
    Image* image = AddImage("Tiled", 0, 0, 10, 4, Color::White());
    // Four pixels wide in an image of ten, the sprite repeats two and a half times: the last tile
    // is cut off after its red half.
    image->SetSprite(MakeSprite(4, 1, {RED, RED, GREEN, GREEN}));
    image->SetType(Image::Type::Tiled);
    DrawFrame();
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(Pixel(x, 2), x % 4 < 2 ? RED : GREEN) << x;
    EXPECT_EQ(Pixel(10, 2), BACKGROUND);
}

TEST_F(ImageTest, PreservingTheAspectFitsTheSpriteAroundThePivot)
{
    Image* image = AddImage("Wide", 0, 0, 40, 40, Color::White());
    // A 2:1 sprite in a 40 x 40 image is drawn at 40 x 20, so rows 0 to 19 are covered and the
    // rest stay empty.
    image->SetSprite(MakeSprite(2, 1, {RED, GREEN}));
    image->SetPreserveAspect(true);
    DrawFrame();
    EXPECT_EQ(Pixel(5, 10), RED);
    EXPECT_EQ(Pixel(35, 10), GREEN);
    // The pivot is the lower-left corner: the picture sits at the bottom.
    EXPECT_EQ(Pixel(5, 19), RED);
    EXPECT_EQ(Pixel(5, 21), BACKGROUND);
    EXPECT_EQ(image->SpriteSize(), Vector2(2, 1));
}

struct FillCase
{
    std::string name;
    Image::FillMethod method;
    // Its meaning depends on the method: 0 is the left for a horizontal fill, but the bottom for a
    // full pie.
    int origin;
    float amount;
    bool clockwise;
    /// Probes in a 40 x 40 image at the origin: drawn (none when x is negative), and not drawn.
    Vector2Int filled;
    // Checked in every case; for a complete fill it lies outside the image.
    Vector2Int empty;
};

void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << c.name;
}

class ImageFills : public Support::UiFixture, public ::testing::WithParamInterface<FillCase>
{
};

TEST_P(ImageFills, DrawTheAmountFromTheirOrigin)
{
    const FillCase& c = GetParam();
    Image* image = AddImage("Filled", 0, 0, 40, 40, Color::Red());
    // A white sprite takes on the image's tint, so drawn pixels come out red.
    image->SetSprite(MakeSprite(1, 1, {WHITE}));
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    image->SetFillClockwise(c.clockwise);
    DrawFrame();
    if (c.filled.x >= 0)
    {
        EXPECT_EQ(Pixel(c.filled.x, c.filled.y), RED);
    }
    EXPECT_EQ(Pixel(c.empty.x, c.empty.y), BACKGROUND);
}

// Half of a horizontal fill covers x = 0 to 19, and a quarter from the top covers y = 30 to 39.
// Clockwise from the bottom, a pie sweeps the left side first. Half of the corner's quarter turn
// is 45 degrees, which, going anticlockwise from the bottom edge, takes in (35, 5) but not (5,
// 35).
INSTANTIATE_TEST_SUITE_P(
    Image, ImageFills,
    ::testing::Values(
        FillCase{"HorizontalFromTheLeft", Image::FillMethod::Horizontal, 0, 0.5f, true, {15, 20}, {25, 20}},
        FillCase{"HorizontalFromTheRight", Image::FillMethod::Horizontal, 1, 0.5f, true, {25, 20}, {15, 20}},
        FillCase{"VerticalFromTheTop", Image::FillMethod::Vertical, 1, 0.25f, true, {20, 35}, {20, 25}},
        FillCase{
            "PieFromTheBottomClockwise", Image::FillMethod::Radial360, 0, 0.5f, true, {10, 20}, {30, 20}},
        FillCase{"PieFromTheBottomAnticlockwise",
                 Image::FillMethod::Radial360,
                 0,
                 0.5f,
                 false,
                 {30, 20},
                 {10, 20}},
        FillCase{
            "QuarterFromTheLowerLeftCorner", Image::FillMethod::Radial90, 0, 0.5f, false, {35, 5}, {5, 35}},
        FillCase{"HalfFromTheBottomEdge", Image::FillMethod::Radial180, 0, 0.5f, true, {10, 5}, {30, 5}},
        FillCase{"Nothing", Image::FillMethod::Radial360, 0, 0, true, {-1, 0}, {20, 20}},
        FillCase{"Whole", Image::FillMethod::Radial360, 2, 1, true, {1, 1}, {41, 41}}),
    [](const ::testing::TestParamInfo<FillCase>& param) { return param.param.name; });

} // namespace
