#pragma once

#include "engine/text/Json.h"

#include <string>

namespace Levels
{

/// Draws a level as the player first sees it, its balls on the start tiles, into a square picture with a
/// clear background, off-screen.
class LevelPreview
{
public:
    /// Side of the pictures in pixels.
    static constexpr int PIXELS = 256;

    /// Writes the picture of the level and ball templates to path (a PNG); false, with the reason logged,
    /// when it can't.
    [[nodiscard]] static bool Render(const Engine::Json& level, const Engine::Json& ball,
                                     const std::string& path, int pixels = PIXELS);
};

} // namespace Levels
