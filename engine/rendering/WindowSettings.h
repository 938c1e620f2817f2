#pragma once

#include <string>

namespace Engine
{

/// How the game's window is made.
struct WindowSettings
{
    /// The caption.
    std::string title = "Brindlet";
    /// The size at start in screen coordinates (high-DPI displays give more pixels).
    int width = 1280;
    int height = 720;
    /// Shrinks the size at start, keeping its aspect, until it fits the usable area of the desktop (less a
    /// margin); the minimum size shrinks alike.
    bool fitDesktop = false;
    /// The smallest size the player can drag the window to.
    int minimumWidth = 640;
    int minimumHeight = 360;
    /// The player may change the size.
    bool resizable = true;
    /// Draws at the display's full pixel density.
    bool highDpi = true;
    /// Starts covering the desktop.
    bool fullscreen = false;
    /// Shows frames in step with the display.
    bool verticalSync = true;
    /// Skips the hardware renderer (which is otherwise tried first, the software one being the fallback).
    bool softwareRenderer = false;
};

} // namespace Engine
