/*
 * Tests textures from pixels to files and back, and the sprites and materials that are loaded as
 * resources. The fixture writes pictures and material files, good and broken ones, to a temporary
 * folder and makes it the asset root, so that Resources::Load finds them there. Failed loads are
 * checked by their null result and by the message they log. The last test needs no files and looks
 * at the memory of a new texture.
 */
#include "engine/rendering/Texture.h"

#include "engine/rendering/Material.h"
#include "engine/rendering/RenderingTypes.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/VectorSprites.h"

#include "engine/core/Runtime.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Resources.h"

#include "support/EngineMatchers.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace
{

using namespace Engine;
using ::testing::HasSubstr;

/// A resources folder of its own holding a 3 x 2 picture whose bottom-left pixel is red.
class TextureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterRenderingTypes();
        std::filesystem::create_directories(root / "Resources" / "Pictures");
        Texture picture("picture", 3, 2);
        // Rows run from the bottom: red, green, green below and blue, blue, transparent above. The
        // tests rely on these places.
        picture.SetPixels({RED, GREEN, GREEN, BLUE, BLUE, Color32(0, 0, 0, 0)});
        ASSERT_TRUE(picture.Save(Resource("Pictures/Corner.png")).Ok());
        // The same small picture under the path of the built-in ball, for the test in which a file
        // takes the place of the drawing.
        ASSERT_TRUE(picture.Save(Resource("Sprites/Ball.png")).Ok());
        // The name says PNG but the content is plain text, so decoding has to fail.
        ASSERT_TRUE(FileSystem::WriteAllText(Resource("Pictures/Broken.png"), "not a picture").Ok());
        ASSERT_TRUE(
            FileSystem::WriteAllText(
                Resource("Materials/Hue.material"),
                R"({"shader": "Sprites/Gradient", "colors": {"_Color1": [1, 0, 0], "_Color2": [0, 0, 1, 0.5]},
                            "floats": {"_Speed": 2}, "vectors": {"_Center": [0.5, 0.25]}})")
                .Ok());
        ASSERT_TRUE(
            FileSystem::WriteAllText(Resource("Materials/Bad.material"), R"({"colors": {"_C": "red"}})")
                .Ok());
        // The files above are written by full path; the root matters for the loads in the tests,
        // which look in its Resources folder.
        AssetFolders::SetRoot(root.string());
    }
    // GoogleTest calls this before the members are destroyed, so the runtime and the folder still
    // exist while the assets are unloaded.
    void TearDown() override
    {
        Resources::UnloadUnusedAssets();
        AssetFolders::SetRoot({});
    }
    // Also creates the folder the file goes into, since saving a picture does not create missing
    // folders.
    std::string Resource(const std::string& path) const
    {
        std::filesystem::path file = root / "Resources" / path;
        std::filesystem::create_directories(file.parent_path());
        return file.string();
    }

    static constexpr Color32 RED{255, 0, 0, 255};
    static constexpr Color32 GREEN{0, 255, 0, 255};
    static constexpr Color32 BLUE{0, 0, 255, 255};

    // The order of these members matters. The root is initialised from the folder, and the runtime
    // comes last so that it is destroyed first, while its files are still there.
    Support::TempFolder tempFolder{"textures"};
    std::filesystem::path root = tempFolder.Path();
    Runtime runtime;
};

TEST_F(TextureTest, LoadsPngResourcesAsReadableTexturesAndSprites)
{
    auto* texture = Resources::Load<Texture>("Pictures/Corner");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->GetPixel(0, 0), RED);
    EXPECT_EQ(texture->GetPixel(2, 0), GREEN);
    EXPECT_EQ(texture->GetPixel(0, 1), BLUE);
    EXPECT_EQ(texture->GetPixel(2, 1).a, 0);
    // Coordinates outside the picture are clamped to its edge: -5, 9 becomes 0, 1, which is blue.
    EXPECT_EQ(texture->GetPixel(-5, 9), BLUE);

    auto* sprite = Resources::Load<Sprite>("Pictures/Corner");
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->GetTexture(), nullptr);
    EXPECT_EQ(sprite->GetTexture()->GetPixel(0, 0), RED);
    EXPECT_EQ(sprite->TextureRect(), Rect(0, 0, 3, 2));
    // The bounds lie around the centre at 100 pixels to a unit: 3 pixels are 0.03 wide and start
    // at -0.015, 2 pixels are 0.02 high and start at -0.01.
    Rect bounds = sprite->Bounds();
    EXPECT_FLOAT_EQ(bounds.x, -0.015f);
    EXPECT_FLOAT_EQ(bounds.y, -0.01f);
    EXPECT_FLOAT_EQ(bounds.width, 0.03f);
    EXPECT_FLOAT_EQ(bounds.height, 0.02f);
}

TEST_F(TextureTest, APngResourceTakesThePlaceOfADrawnPicture)
{
    Sprite* ball = VectorSprites::Load(VectorSprites::BALL);
    ASSERT_NE(ball, nullptr);
    // A width of 3 shows that the file was taken, because the drawn pictures are PICTURE_SIZE
    // wide.
    EXPECT_EQ(ball->GetTexture()->Width(), 3);
    Sprite* tile = VectorSprites::Load(VectorSprites::TILE);
    ASSERT_NE(tile, nullptr);
    // There is no file for the tile, so Load has to return the very sprite that Find returns.
    EXPECT_EQ(tile, VectorSprites::Find(VectorSprites::TILE));

    LogCapture log;
    EXPECT_EQ(VectorSprites::Load("Sprites/Nothing"), nullptr);
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ::testing::ElementsAre(
                    "VectorSprites: there is neither a picture nor a drawing for 'Sprites/Nothing'."));
}

TEST_F(TextureTest, RefusesBytesThatAreNoPicture)
{
    Result<std::unique_ptr<Texture>> decoded = Texture::Decode("broken", ToBytes("not a picture"));
    ASSERT_FALSE(decoded.Ok());
    EXPECT_THAT(decoded.Error(), HasSubstr("not a PNG or JPG picture"));

    LogCapture log;
    // The same kind of content read through Resources gives null, and the message names the
    // resource path.
    EXPECT_EQ(Resources::Load<Texture>("Pictures/Broken"), nullptr);
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ::testing::Contains(HasSubstr("The picture 'Pictures/Broken' can't be read")));
}

TEST_F(TextureTest, LoadsMaterialsWithTheirProperties)
{
    auto* material = Resources::Load<Material>("Materials/Hue");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->Shader(), Material::GRADIENT_SHADER);
    // Short lists are filled up: a colour of three numbers gets an alpha of 1, and the vector of
    // two numbers below gets zeros for the rest. A main colour the file does not give is white.
    EXPECT_EQ(material->GetColor("_Color1"), Color::Red());
    EXPECT_EQ(material->GetColor("_Color2"), Color(0, 0, 1, 0.5f));
    EXPECT_FLOAT_EQ(material->GetFloat("_Speed"), 2);
    EXPECT_THAT(material->GetVector("_Center"), IsNear(Vector4(0.5f, 0.25f, 0, 0)));
    EXPECT_EQ(material->MainColor(), Color::White());

    LogCapture log;
    // A wrong name is no hard error: the getter logs a warning and returns a clear colour or 0.
    // Kinds are kept apart, so _Color1 is unknown as a float although it exists as a colour.
    EXPECT_EQ(material->GetColor("_Missing"), Color::Clear());
    EXPECT_FLOAT_EQ(material->GetFloat("_Color1"), 0);
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ::testing::ElementsAre("Material 'Materials/Hue' has no colour property '_Missing'.",
                                       "Material 'Materials/Hue' has no float property '_Color1'."));
    // One bad property is enough to refuse the whole material.
    EXPECT_EQ(Resources::Load<Material>("Materials/Bad"), nullptr);
    EXPECT_THAT(
        log.Messages(LogLevel::Error),
        ::testing::Contains("The material 'Materials/Bad' can't be read: the colour '_C' is not a list of up "
                            "to four numbers."));
}

TEST_F(TextureTest, SavesPngExactlyAndJpgClosely)
{
    Texture picture("gradient", 16, 8);
    // The largest values are 15 * 16 = 240 and 7 * 32 = 224, so neither cast overflows a byte.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            picture.SetPixel(
                x, y, Color32(static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 32), 90, 255));
    // The second name has its extension in capitals, which must be accepted as well.
    for (const char* name : {"copy.png", "copy.JPG"})
    {
        std::string path = (root / name).string();
        ASSERT_TRUE(picture.Save(path).Ok()) << name;
        // A finished save may leave no temporary file beside the picture.
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
        Result<Bytes> bytes = FileSystem::ReadAllBytes(path);
        ASSERT_TRUE(bytes.Ok());
        Result<std::unique_ptr<Texture>> read = Texture::Decode(name, *bytes);
        ASSERT_TRUE(read.Ok()) << read.Error();
        const Texture& copy = *read.Value();
        EXPECT_EQ(copy.Width(), 16);
        EXPECT_EQ(copy.Height(), 8);
        // PNG is lossless and must match exactly, while JPG may differ by up to 32 in a channel.
        int tolerance = std::string(name) == "copy.png" ? 0 : 32;
        // Three corners and a point inside. Alpha is left out of the comparison, as JPG does not
        // store it.
        for (auto [x, y] : {std::pair{0, 0}, {15, 0}, {0, 7}, {9, 4}})
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(copy.GetPixel(x, y)[channel], picture.GetPixel(x, y)[channel], tolerance)
                    << name << " at " << x << ", " << y;
    }
    // The parent folder does not exist; Save reports that in its status and does not create it.
    Status refused = picture.Save((root / "missing" / "copy.png").string());
    EXPECT_FALSE(refused.Ok());
}

TEST(Texture, ANewTextureIsTransparentBlackWhereAnOldOneLeftItsPixels)
{
    // The storage of plain pixels is not cleared by the allocator, so the texture must clear it itself.
    constexpr int SIDE = 64;
    {
        // The inner block ends the life of this texture before the next one is made. The new one
        // has the same size and so may get the same memory, still holding 1, 2, 3, 4 unless it is
        // cleared.
        std::unique_ptr<Texture> used = Texture::ForOverwrite("Used", SIDE, SIDE);
        std::fill(used->EditPixels().begin(), used->EditPixels().end(), Color32(1, 2, 3, 4));
    }
    Texture fresh("Fresh", SIDE, SIDE);
    EXPECT_THAT(fresh.Pixels(), testing::Each(Color32(0, 0, 0, 0)));
}

} // namespace
