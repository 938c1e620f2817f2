#pragma once

namespace Engine
{

/// The size of the screen (the window's drawing area) in pixels; 1280 x 720 until the window or a test sets
/// it.
class Screen
{
public:
    static int Width();
    static int Height();
    /// Each side is at least 1 pixel.
    static void SetSize(int width, int height);
};

} // namespace Engine
