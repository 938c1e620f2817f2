#pragma once

#include "engine/math/Rect.h"

namespace Engine
{

/// The size of the screen (the window's drawing area) in pixels; 1280 x 720 until the window or a test sets
/// it. Each runtime has its own size and safe area.
class Screen
{
public:
    static int Width();
    static int Height();
    /// Each side is at least 1 pixel.
    static void SetSize(int width, int height);

    // Safe area
    /// The part of the screen in pixels (origin bottom-left) that no notch or rounded corner covers; the
    /// whole screen unless set.
    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);
    /// Makes the safe area the whole screen again, following its size.
    static void ResetSafeArea();
};

} // namespace Engine
