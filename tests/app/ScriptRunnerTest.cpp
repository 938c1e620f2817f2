/*
 * Covers the parsing of scripts into commands, the messages for lines and files that are refused,
 * and the playing of commands against a live picture. The parse tests look only at the command
 * list or the error. The play tests alternate one update of the runner with one frame, so that
 * waits, clicks and keys pass through the engine's own clock and input. The outcome is then read
 * from the runner's error, the quit request, the click counter or the written file.
 */
#include "app/ScriptRunner.h"

#include "engine/core/Application.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include "support/CaseName.h"
#include "support/EngineMatchers.h"
#include "support/EngineFixture.h"
#include "support/UiRects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

using Kind = ScriptRunner::Command::Kind;

// Parses text under the name run.txt, which the runner's later errors carry. A failed parse is
// recorded as a failure and gives an empty runner, so the caller goes on without touching an empty
// optional; ASSERT_TRUE can't be used here because the function returns a value.
ScriptRunner Parsed(const std::string& text)
{
    std::string error;
    std::optional<ScriptRunner> runner = ScriptRunner::Parse(text, "run.txt", error);
    EXPECT_TRUE(runner) << error;
    return runner ? *runner : ScriptRunner();
}

TEST(ScriptRunnerParse, ReadsEveryCommandAndSkipsBlankAndCommentLines)
{
    ScriptRunner runner = Parsed("# from launch\n"
                                 "wait 1.5\n"
                                 "\n"
                                 "  click   Start Button  \r\n"
                                 "tap 10 20.5\n"
                                 "key Escape\n"
                                 "screenshot shots/main menu.png\n"
                                 "quit\n");
    const auto& commands = runner.Commands();
    ASSERT_EQ(commands.size(), 6u);
    EXPECT_EQ(commands[0].kind, Kind::Wait);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_FLOAT_EQ(commands[0].seconds, 1.5f);
    EXPECT_EQ(commands[1].kind, Kind::Click);
    EXPECT_EQ(commands[1].line, 4);
    EXPECT_EQ(commands[1].text, "Start Button");
    EXPECT_EQ(commands[2].kind, Kind::Tap);
    EXPECT_EQ(commands[2].pixel, Engine::Vector2(10, 20.5f));
    EXPECT_EQ(commands[3].kind, Kind::Key);
    EXPECT_EQ(commands[3].key, Engine::KeyCode::Escape);
    EXPECT_EQ(commands[4].kind, Kind::Screenshot);
    EXPECT_EQ(commands[4].text, "shots/main menu.png");
    EXPECT_EQ(commands[5].kind, Kind::Quit);
    EXPECT_EQ(commands[5].line, 8);
}

struct ParseErrorCase
{
    const char* name;
    const char* line;
    const char* error;
};

class ScriptRunnerParseError : public ::testing::TestWithParam<ParseErrorCase>
{
};

TEST_P(ScriptRunnerParseError, StopsWithTheFileTheLineAndTheReason)
{
    std::string error;
    // The row's line comes third, after a valid command and a comment, which gives the prefix
    // "run.txt:3: ". The valid "quit" behind it must not rescue the script: one bad line refuses
    // the whole text.
    EXPECT_FALSE(ScriptRunner::Parse(std::string("wait 1\n# note\n") + GetParam().line + "\nquit\n",
                                     "run.txt", error));
    EXPECT_EQ(error, std::string("run.txt:3: ") + GetParam().error);
}

// Each error is the text after the file and line prefix. Where an argument is quoted it is the
// whole rest of the line, as in '10 y', and a missing one is quoted as ''. A path of nothing but a
// blank counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptRunnerParseError,
    ::testing::Values(
        ParseErrorCase{"UnknownCommand", "jump 3",
                       "unknown command 'jump' (known: wait, click, tap, key, screenshot, quit)"},
        ParseErrorCase{"CommandNamesAreExact", "Wait 1",
                       "unknown command 'Wait' (known: wait, click, tap, key, screenshot, quit)"},
        ParseErrorCase{"WaitWithoutNumber", "wait soon",
                       "'wait' takes a number of seconds (0 or more), not 'soon'"},
        ParseErrorCase{"WaitBackwards", "wait -1", "'wait' takes a number of seconds (0 or more), not '-1'"},
        ParseErrorCase{"TapWithOneNumber", "tap 10", "'tap' takes the two pixel numbers X Y, not '10'"},
        ParseErrorCase{"TapWithText", "tap 10 y", "'tap' takes the two pixel numbers X Y, not '10 y'"},
        ParseErrorCase{"KeyMisspelt", "key Escap",
                       "'key' takes a key-code name (Escape, Space, A, ...), not 'Escap'"},
        ParseErrorCase{"KeyMissing", "key", "'key' takes a key-code name (Escape, Space, A, ...), not ''"},
        ParseErrorCase{"ClickWithoutName", "click", "'click' takes the name of an object"},
        ParseErrorCase{"ScreenshotWithoutPath", "screenshot ",
                       "'screenshot' takes the path of a picture file"},
        ParseErrorCase{"QuitWithArguments", "quit now", "'quit' takes no arguments, not 'now'"}),
    [](const auto& row) { return Support::CaseName(row.param.name); });

TEST(ScriptRunnerLoad, NamesTheFileItCannotRead)
{
    std::string error;
    EXPECT_FALSE(ScriptRunner::Load("/nonexistent/run.txt", error));
    // Only the beginning is compared; the reason after the colon is left open.
    EXPECT_TRUE(error.starts_with("the script '/nonexistent/run.txt' can't be read: ")) << error;
}

/// A script played over the fixture's 640 x 360 picture, with an overlay canvas at scale 1 holding the
/// button "Start" at pixels (100, 60)-(200, 100) from the bottom-left, so at rows 260-300 from the top.
class ScriptRunnerPlay : public Support::EngineFixture
{
protected:
    ScriptRunnerPlay()
    {
        Engine::SceneObject* root = Engine::SceneObject::Create("Canvas");
        root->ReplaceTransform<Engine::RectTransform>();
        root->AddComponent<Engine::Canvas>();
        // Left, bottom, width and height: 100 + 100 = 200 and 60 + 40 = 100 give the far corner.
        start = Support::PlaceRect("Start", root, 100, 60, 100, 40)->GetSceneObject();
        start->AddComponent<Engine::Image>();
        start->AddComponent<Engine::Button>()->OnClick().AddListener([this] { ++clicks; });
    }

    /// Plays text, a frame after each update, until it has run or failed or frames have passed; the frames
    /// run.
    int Play(const std::string& text, int frames = 600)
    {
        runner = Parsed(text);
        int run = 0;
        // The frame limit ends the loop for a script that would never finish, so that the test
        // fails instead of hanging.
        while (!runner.Finished() && run < frames)
        {
            // The update comes before the frame, so that the frame sees the input just sent. A
            // failed update or a quit request returns at once, and no frame is run or counted for
            // it.
            if (!runner.Update() || Engine::Application::QuitRequested())
                return run;
            Frames(1);
            ++run;
        }
        return run;
    }

    Engine::SceneObject* start = nullptr;
    int clicks = 0;
    ScriptRunner runner;
};

TEST_F(ScriptRunnerPlay, WaitsOnTheVirtualClockAndQuits)
{
    // The clock steps 1/60 second a frame, so 0.5 seconds take 30 frames. The quit falls in the
    // update after them and adds none.
    EXPECT_EQ(Play("wait 0.5\nquit\n"), 30);
    EXPECT_TRUE(Engine::Application::QuitRequested());
    EXPECT_TRUE(runner.Finished());
}

TEST_F(ScriptRunnerPlay, ClicksAndTapsPressTheButton)
{
    // A tap counts its second number from the top: row 280 lies within the button's rows 260-300
    // and row 200 above them. The click and the first tap press the button, the last tap misses,
    // which makes 2.
    Play("click Start\ntap 150 280\ntap 150 200\n");
    // The script can finish while its last input is still under way, so two more frames run before
    // the count is read.
    Frames(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScriptRunnerPlay, KeysArePressedAndReleased)
{
    runner = Parsed("key Space\n");
    // A single update sends both halves of the key stroke: the press shows in the next frame and
    // the release in the one after, with no further update between them.
    ASSERT_TRUE(runner.Update());
    Frames(1);
    EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::KeyCode::Space));
    Frames(1);
    EXPECT_TRUE(Engine::Input::GetKeyUp(Engine::KeyCode::Space));
}

TEST_F(ScriptRunnerPlay, ClickingWhatIsNotActiveStopsWithTheLine)
{
    start->SetActive(false);
    Play("wait 0.1\nclick Start\nquit\n");
    EXPECT_EQ(runner.Error(), "run.txt:2: no active object is named 'Start'");
    EXPECT_FALSE(runner.Update());
    EXPECT_FALSE(Engine::Application::QuitRequested());
}

TEST_F(ScriptRunnerPlay, FindsUiElementsBeforeWorldObjectsOfTheSameName)
{
    Engine::SceneObject::Create("Ball")->GetTransform()->SetPosition({1, 1, 0});
    std::optional<Engine::Vector2> ball = ScriptRunner::ScreenCentreOf("Ball");
    ASSERT_TRUE(ball);
    // The expected point lies 36 pixels to the right of and above the picture's centre (320, 180),
    // with y counted from the bottom.
    EXPECT_THAT(*ball, Engine::IsNear(Engine::Vector2(356, 216), 0.01f));
    Engine::SceneObject::Create("Start")->GetTransform()->SetPosition({1, 1, 0});
    // The world object now named "Start" stands where the ball does and would give (356, 216);
    // (150, 80) is the button's centre.
    EXPECT_EQ(ScriptRunner::ScreenCentreOf("Start"), Engine::Vector2(150, 80));
    EXPECT_EQ(ScriptRunner::ScreenCentreOf("Nothing"), std::nullopt);
}

TEST_F(ScriptRunnerPlay, ScreenshotsWriteTheLastFrame)
{
    std::string file = data.File("shot.png");
    // The wait runs frames first, so that there is a picture to write.
    Play("wait 0.1\nscreenshot " + file + "\n");
    EXPECT_TRUE(runner.Error().empty()) << runner.Error();
    EXPECT_GT(std::filesystem::file_size(file), 0u);

    Engine::LogCapture log;
    Play("screenshot /nonexistent/folder/shot.png\n");
    EXPECT_THAT(
        log.Messages(Engine::LogLevel::Error),
        ::testing::ElementsAre("Screenshot: could not write '/nonexistent/folder/shot.png' (Couldn't open "
                               "/nonexistent/folder/shot.png.tmp)."));
    EXPECT_EQ(runner.Error(),
              "run.txt:1: the screenshot '/nonexistent/folder/shot.png' could not be written");
}

} // namespace
