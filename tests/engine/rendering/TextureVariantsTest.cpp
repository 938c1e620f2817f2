#include "engine/rendering/TextureVariants.h"

#include "engine/rendering/Texture.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine;

constexpr Color32 RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, CLEAR{0, 0, 0, 0};

std::uint32_t Argb(const Color32& pixel)
{
    return TextureVariants::ToArgb(pixel);
}

TEST(TextureVariants, TurnsMirrorsAndTintsPixelsExactly)
{
    // Two columns, bottom row red then green, top row blue then clear.
    Texture texture("Pattern", 2, 2);
    texture.SetPixels({RED, GREEN, BLUE, CLEAR});
    texture.SetFilter(FilterMode::Point);
    Rect whole(0, 0, 2, 2);
    // Rows from the top.
    EXPECT_EQ(TextureVariants::Resample(texture, whole, {}, 2, 2),
              (std::vector<std::uint32_t>{Argb(BLUE), 0, Argb(RED), Argb(GREEN)}));
    EXPECT_EQ(TextureVariants::Resample(texture, whole, {false, true, false}, 2, 2),
              (std::vector<std::uint32_t>{0, Argb(BLUE), Argb(GREEN), Argb(RED)}));
    // Transposed: the picture's bottom row runs up the left column.
    EXPECT_EQ(TextureVariants::Resample(texture, whole, {true, false, false}, 2, 2),
              (std::vector<std::uint32_t>{Argb(GREEN), 0, Argb(RED), Argb(BLUE)}));
    EXPECT_EQ(TextureVariants::Resample(texture, Rect(0, 0, 1, 1), {}, 1, 1, Color(1, 1, 1, 0.5f)),
              (std::vector<std::uint32_t>{Argb({255, 0, 0, 128})}));
}

TEST(TextureVariants, AveragesWhatItShrinksWithoutDarkFringes)
{
    // A 4 x 1 strip: two red pixels, one transparent, one green; shrunk to 2 x 1.
    Texture texture("Strip", 4, 1);
    texture.SetPixels({RED, RED, CLEAR, GREEN});
    std::vector<std::uint32_t> shrunk = TextureVariants::Resample(texture, Rect(0, 0, 4, 1), {}, 2, 1);
    EXPECT_EQ(shrunk[0], Argb(RED));
    // Half covered by green: green at half alpha, not a darkened green.
    EXPECT_EQ(shrunk[1], Argb({0, 255, 0, 128}));
    // A part of a texture never samples its neighbours.
    std::vector<std::uint32_t> part = TextureVariants::Resample(texture, Rect(0, 0, 2, 1), {}, 3, 1);
    EXPECT_EQ(part, (std::vector<std::uint32_t>(3, Argb(RED))));
}

} // namespace
