#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <optional>
#include <string>
#include <vector>

/// Plays a run of the game from a text file, one command a line, between the frames of the main loop:
///   wait SECONDS      waits that long on the game's unscaled clock (the virtual clock in a headless run)
///   click NAME        clicks the screen centre of the active object of that name, UI elements first
///   tap X Y           taps the pixel X, Y of the picture, counted from its top-left corner
///   key NAME          presses and releases a key by its key-code name (Escape, Space, A, ...)
///   screenshot PATH   writes the last frame drawn (PNG, or JPG for .jpg)
///   quit              ends the game
/// NAME and PATH are the rest of the line, so they may hold blanks. Blank lines and lines starting with #
/// are skipped. A click, tap or key takes two frames (press, then release) before the next command runs.
class ScriptRunner
{
public:
    /// One line of a script, its arguments already read.
    struct Command
    {
        enum class Kind
        {
            Wait,
            Click,
            Tap,
            Key,
            Screenshot,
            Quit,
        };

        int line = 0;
        Kind kind = Kind::Quit;
        /// The object name of a click, the file of a screenshot.
        std::string text;
        float seconds = 0;
        /// The pixel of a tap, from the top-left corner.
        Engine::Vector2 pixel;
        Engine::KeyCode key = Engine::KeyCode::None;
    };

    /// The script in file, or none with error telling the file, the line and what is wrong.
    static std::optional<ScriptRunner> Load(const std::string& file, std::string& error);
    /// The script text as read from file (named in errors).
    static std::optional<ScriptRunner> Parse(const std::string& text, const std::string& file,
                                             std::string& error);

    const std::vector<Command>& Commands() const { return m_commands; }
    /// Runs the commands that are due before the next frame; false once one failed (Error tells why).
    bool Update();
    /// Every command has run.
    bool Finished() const { return m_next >= m_commands.size(); }
    const std::string& Error() const { return m_error; }

    /// The screen pixel (origin bottom-left) at the centre of the active object named name, UI elements
    /// first; none when no such object is active.
    static std::optional<Engine::Vector2> ScreenCentreOf(const std::string& name);

private:
    /// Runs one command; false (with the error set) when it can't.
    bool Run(const Command& command);
    bool Fail(const Command& command, const std::string& message);
    /// The next command waits for the second frame from now (a press and its release).
    void WaitForPressAndRelease();

    std::string m_file;
    std::vector<Command> m_commands;
    std::size_t m_next = 0;
    double m_resumeTime = 0;
    long long m_resumeFrame = 0;
    std::string m_error;
};
