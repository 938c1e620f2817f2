/*
 * Opens windows on SDL's dummy display and checks what size they end up with. Each test fills a
 * WindowSettings, builds a Window from it and reads back the size, the renderer kind or the
 * fullscreen state. The sizes follow from the display, so the fitting tests work out one scale and
 * apply it to both sides.
 */
#include "engine/rendering/Window.h"

#include "engine/diagnostics/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using namespace Engine;

/// Windows on SDL's dummy video driver, which needs no display and offers the software renderer only.
class WindowTest : public ::testing::Test
{
protected:
    // Set before the test body runs, because SDL looks at the variable when its video system
    // starts.
    WindowTest() { ::setenv("SDL_VIDEODRIVER", "dummy", 1); }
    ~WindowTest() override { ::unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(WindowTest, OpensWithTheSettingsAndFallsBackToTheSoftwareRenderer)
{
    WindowSettings settings;
    EXPECT_EQ(settings.title, "Brindlet");
    settings.width = 800;
    settings.height = 450;
    Window window(settings);
    ASSERT_TRUE(window.IsValid());
    EXPECT_TRUE(window.IsSoftware());
    EXPECT_EQ(window.Size(), Vector2Int(800, 450));
    EXPECT_EQ(window.Width(), 800);
    EXPECT_EQ(window.Height(), 450);
    EXPECT_EQ(window.MinimumSize(), Vector2Int(640, 360));
    EXPECT_NE(window.Id(), 0u);
    window.Present();
}

TEST_F(WindowTest, FittingTheDesktopShrinksATallWindowAndKeepsItsShape)
{
    // The dummy display is 1024 x 768: a fitted window takes at most 90 % of it.
    WindowSettings settings;
    settings.width = 720;
    settings.height = 1280;
    settings.minimumWidth = 360;
    settings.minimumHeight = 640;
    settings.fitDesktop = true;
    Window tall(settings);
    ASSERT_TRUE(tall.IsValid());
    // The height is the tighter side: 768 * 0.9 = 691.2, and 691.2 / 1280 = 0.54. 720 * 0.54 =
    // 388.8 and the fractions are cut, giving 388 x 691.
    EXPECT_EQ(tall.Size(), Vector2Int(388, 691));
    // The minimum shrinks by the same 0.54: 194.4 x 345.6, cut to 194 x 345.
    EXPECT_EQ(tall.MinimumSize(), Vector2Int(194, 345));

    settings.width = 400;
    settings.height = 300;
    settings.minimumWidth = 200;
    settings.minimumHeight = 150;
    Window small(settings);
    EXPECT_EQ(small.Size(), Vector2Int(400, 300));

    // Here the width limits: 1024 * 0.9 = 921.6, a scale of 0.48, and 1080 * 0.48 = 518.4.
    small.FitToDesktop(1920, 1080);
    EXPECT_EQ(small.Size(), Vector2Int(921, 518)) << "reshaped like a window made at that size";
}

TEST_F(WindowTest, LeavingFullscreenGivesBackTheWindowedSize)
{
    WindowSettings settings;
    settings.width = 800;
    settings.height = 450;
    Window window(settings);
    window.SetFullscreen(true);
    EXPECT_TRUE(window.IsFullscreen());
    window.ToggleFullscreen();
    EXPECT_FALSE(window.IsFullscreen());
    EXPECT_EQ(window.Size(), Vector2Int(800, 450));
}

TEST_F(WindowTest, TwoWindowsShareTheVideoSystem)
{
    Window first;
    {
        Window second;
        EXPECT_TRUE(second.IsValid());
    }
    // The inner window is gone by now, and its closing must not take the video system from the
    // first.
    EXPECT_TRUE(first.IsValid());
    EXPECT_GT(first.Width(), 0);
}

} // namespace
