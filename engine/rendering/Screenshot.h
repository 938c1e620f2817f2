#pragma once

#include "engine/rendering/Texture.h"

#include <memory>
#include <string>

namespace Engine
{

/// Pictures of the last frame the current runtime's render system drew.
class Screenshot
{
public:
    /// Writes the last frame to path: a JPG when path ends in ".jpg" or ".jpeg", else a PNG. False (with
    /// the reason logged) when no frame was drawn yet or the file can't be written.
    [[nodiscard]] static bool Capture(const std::string& path);
    /// A readable copy of the last frame; null when no frame was drawn yet.
    static std::unique_ptr<Texture> CaptureAsTexture();
};

} // namespace Engine
