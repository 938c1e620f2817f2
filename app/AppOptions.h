#pragma once

#include <optional>
#include <string>
#include <vector>

/// What the command line asks of a run of the game.
struct AppOptions
{
    /// Draws off-screen with no window, on a clock of exact 1/60 s frames.
    bool headless = false;
    /// Ends after this many frames; none runs until the player quits.
    std::optional<int> frames;
    /// Writes the last frame there (PNG, or JPG for .jpg) before ending.
    std::optional<std::string> screenshot;
    /// The scene loaded at start.
    std::string scene = "Game";
    /// Adds the developer aids to the start scene (the screenshot key G).
    bool developer = false;
    /// Plays the commands of this file (see ScriptRunner); a headless run ends when they have run.
    std::optional<std::string> script;

    /// The options, or the reason the arguments are wrong.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* Usage();
};
