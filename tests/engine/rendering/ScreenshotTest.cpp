/*
 * Captures the last drawn frame to picture files, decodes them again and looks at a few pixels. A
 * frame must have been drawn before a capture can succeed; without one, or with a missing target
 * folder, the capture returns false and logs an error.
 */
#include "engine/rendering/Screenshot.h"

#include "engine/diagnostics/LogCapture.h"
#include "engine/files/FileSystem.h"

#include "RenderFixture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Engine;

class ScreenshotTest : public Support::RenderFixture
{
protected:
    // GoogleTest builds a new fixture for each test, so no test sees the files of another.
    Support::TempFolder folder{"screenshots"};
};

TEST_F(ScreenshotTest, WritesTheLastFrameAsPngOrJpg)
{
    AddSprite("red", Square(RED));
    DrawFrame();
    for (const char* name : {"Brindlet_1.png", "Brindlet_2.jpg"})
    {
        std::string path = folder.File(name);
        ASSERT_TRUE(Screenshot::Capture(path)) << name;
        Result<Bytes> bytes = FileSystem::ReadAllBytes(path);
        ASSERT_TRUE(bytes.Ok()) << name;
        Result<std::unique_ptr<Texture>> read = Texture::Decode(name, *bytes);
        ASSERT_TRUE(read.Ok()) << name << ": " << read.Error();
        const Texture& picture = *read.Value();
        EXPECT_EQ(picture.Width(), WIDTH);
        EXPECT_EQ(picture.Height(), HEIGHT);
        // The bounds are loose because JPG does not keep colours exactly. The first point lies in
        // the red square, the one at 5, 5 outside it.
        EXPECT_GT(picture.GetPixel(80, 50).r, 230) << name;
        EXPECT_LT(picture.GetPixel(80, 50).g, 30) << name;
        EXPECT_LT(picture.GetPixel(5, 5).r, 40) << name;
    }
    // Decode reads both formats, so the leading bytes must show that the extension chose the
    // format: PNG has a 'P' as its second byte, JPG starts with 0xFF.
    EXPECT_EQ(FileSystem::ReadAllBytes(folder.File("Brindlet_1.png"))->at(1), 'P');
    EXPECT_EQ(FileSystem::ReadAllBytes(folder.File("Brindlet_2.jpg"))->at(0), 0xFF);
}

TEST_F(ScreenshotTest, RefusesBeforeTheFirstFrameAndForFoldersThatAreMissing)
{
    LogCapture log;
    std::string early = folder.File("early.png");
    EXPECT_FALSE(Screenshot::Capture(early));
    EXPECT_FALSE(FileSystem::Exists(early));
    EXPECT_EQ(Screenshot::CaptureAsTexture(), nullptr);
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ::testing::ElementsAre("Screenshot: no frame has been drawn yet, so '" + early +
                                       "' was not written."));

    DrawFrame();
    // Drops the first error, so that ElementsAre sees the second one alone.
    log.Clear();
    EXPECT_FALSE(Screenshot::Capture(folder.File("missing/late.png")));
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ::testing::ElementsAre(::testing::StartsWith("Screenshot: could not write")));
}

} // namespace
