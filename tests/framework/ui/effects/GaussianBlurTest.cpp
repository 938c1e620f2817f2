#include "framework/ui/effects/GaussianBlur.h"

#include "engine/diagnostics/LogCapture.h"
#include "engine/math/Color32.h"
#include "engine/rendering/Texture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

using Engine::Color32;
using Engine::Texture;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Zemu::GaussianBlur;

namespace
{

/// A texture of width x height pixels of colour, with single pixels set afterwards.
std::unique_ptr<Texture> Filled(int width, int height, Color32 colour)
{
    auto texture = std::make_unique<Texture>("Source", width, height);
    texture->SetPixels(std::vector<Color32>(static_cast<std::size_t>(width) * height, colour));
    return texture;
}

TEST(GaussianBlur, BoxesForGaussGiveThreeOddBoxesPerSigma)
{
    EXPECT_THAT(GaussianBlur::BoxesForGauss(2, 3), ElementsAre(3, 3, 5));
    EXPECT_THAT(GaussianBlur::BoxesForGauss(1, 3), ElementsAre(1, 1, 3));
    EXPECT_THAT(GaussianBlur::BoxesForGauss(0, 3), ElementsAre(1, 1, 1));
}

TEST(GaussianBlur, AUniformImageStaysAsItIs)
{
    Color32 colour(10, 200, 30, 255);
    auto source = Filled(9, 7, colour);
    std::unique_ptr<Texture> blurred = GaussianBlur(source.get(), 0).Process(2, false);
    ASSERT_NE(blurred, nullptr);
    EXPECT_THAT(blurred->Pixels(), testing::Each(colour));
}

TEST(GaussianBlur, ASinglePixelSpreadsOverOneBoxAtSigmaOne)
{
    // Sigma 1 gives the boxes 1, 1 and 3: one pass of a 3 x 3 box, so 90 becomes ninths of 10.
    auto source = Filled(5, 5, Color32(0, 0, 0, 0));
    source->SetPixel(2, 2, Color32(90, 45, 9, 90));
    std::unique_ptr<Texture> blurred = GaussianBlur(source.get(), 0).Process(1, false);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
        {
            bool inBox = std::abs(x - 2) <= 1 && std::abs(y - 2) <= 1;
            EXPECT_EQ(blurred->GetPixel(x, y), inBox ? Color32(10, 5, 1, 10) : Color32(0, 0, 0, 0))
                << "at (" << x << ", " << y << ")";
        }
}

TEST(GaussianBlur, EdgesRepeatTheirOutermostPixels)
{
    // A corner pixel counts again for the box's part beyond the edge: 90 -> 60, 30 along a row, then
    // 40, 20 / 20, 10 down the columns.
    auto source = Filled(5, 5, Color32(0, 0, 0, 0));
    source->SetPixel(0, 0, Color32(90, 90, 90, 90));
    std::unique_ptr<Texture> blurred = GaussianBlur(source.get(), 0).Process(1, false);
    EXPECT_EQ(blurred->GetPixel(0, 0).a, 40);
    EXPECT_EQ(blurred->GetPixel(1, 0).a, 20);
    EXPECT_EQ(blurred->GetPixel(0, 1).a, 20);
    EXPECT_EQ(blurred->GetPixel(1, 1).a, 10);
    EXPECT_EQ(blurred->GetPixel(2, 0).a, 0);
}

TEST(GaussianBlur, ABorderGrowsTheImageAndFadesTowardsTransparentGrey)
{
    auto source = Filled(100, 50, Color32(255, 255, 255, 255));
    GaussianBlur blur(source.get(), 6);
    std::unique_ptr<Texture> blurred = blur.Process(2, false);
    ASSERT_EQ(blurred->Width(), 112);
    ASSERT_EQ(blurred->Height(), 62);
    // Sigma 2 reaches four pixels, so the outermost ones keep the border's colour.
    EXPECT_EQ(blurred->GetPixel(0, 0), GaussianBlur::BORDER_COLOR);
    EXPECT_EQ(blurred->GetPixel(56, 31), Color32(255, 255, 255, 255));
    Color32 edge = blurred->GetPixel(5, 31);
    EXPECT_GT(edge.a, 0);
    EXPECT_LT(edge.a, 128);
    EXPECT_GT(blurred->GetPixel(6, 31).a, edge.a);
}

TEST(GaussianBlur, EveryWorkerCountGivesTheSameBytes)
{
    // One worker blurs this tall picture as a single band; more workers cut it into bands of rows that
    // each blur the rows their boxes reach beyond them, which must not change a single byte.
    std::mt19937 random(7);
    auto source = std::make_unique<Texture>("Noise", 40, 300);
    std::vector<Color32> noise(40 * 300);
    for (Color32& pixel : noise)
        pixel = Color32(random() % 256, random() % 256, random() % 256, random() % 256);
    source->SetPixels(noise);
    auto blurWith = [&](int workers, int sigma)
    {
        GaussianBlur blur(source.get(), 3);
        blur.SetMaxWorkers(workers);
        return blur.Process(sigma, false)->Pixels();
    };
    for (int sigma : {1, 4, 9})
    {
        Texture::PixelArray single = blurWith(1, sigma);
        for (int workers : {2, 8, 16})
            EXPECT_THAT(blurWith(workers, sigma), ElementsAreArray(single))
                << "sigma " << sigma << ", " << workers << " workers";
    }
}

TEST(GaussianBlur, TheReplacementColourKeepsOnlyTheBlurredAlpha)
{
    auto source = Filled(5, 5, Color32(0, 0, 0, 0));
    source->SetPixel(2, 2, Color32(7, 7, 7, 90));
    std::unique_ptr<Texture> blurred =
        GaussianBlur(source.get(), 0).Process(1, Engine::Color(1, 0.5f, 0, 0.5f), false);
    EXPECT_EQ(blurred->GetPixel(2, 2), Color32(255, 128, 0, 5));
    EXPECT_EQ(blurred->GetPixel(0, 0), Color32(255, 128, 0, 0));
}

TEST(GaussianBlur, AMissingOrUnreadableTextureBlursToNothing)
{
    EXPECT_EQ(GaussianBlur(nullptr, 4).Process(2, false), nullptr);

    auto source = Filled(4, 4, Color32(1, 2, 3, 4));
    source->SetReadable(false);
    Engine::LogCapture log;
    GaussianBlur blur(source.get(), 4);
    EXPECT_TRUE(blur.IsEmpty());
    EXPECT_EQ(blur.Process(2, Engine::Color(0, 0, 0, 1), false), nullptr);
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), ElementsAre("Can't blur unreadable texture!"));
}

TEST(GaussianBlur, RadiiBeyondTheImageAreClampedToItsSides)
{
    // Sigma 32 asks for boxes far wider than 3 pixels; clamped to 3 x 3, the first pass already spreads
    // the pixel evenly and the others keep it so.
    auto source = Filled(3, 3, Color32(0, 0, 0, 0));
    source->SetPixel(1, 1, Color32(81, 81, 81, 81));
    std::unique_ptr<Texture> blurred = GaussianBlur(source.get(), 0).Process(32, false);
    ASSERT_NE(blurred, nullptr);
    EXPECT_THAT(blurred->Pixels(), testing::Each(Color32(9, 9, 9, 9)));
}

} // namespace
