#pragma once

#include "engine/math/Color.h"

namespace Engine
{
class Graphic;
}

namespace Zemu::Extensions
{

/// Alpha operations on UI graphics.
struct GraphicExtensions
{
    /// Keeps the graphic's red, green and blue and sets alpha; returns the new colour.
    static Engine::Color SetAlpha(Engine::Graphic& graphic, float alpha);
    /// visibleAlpha when the graphic's picture (an image's sprite, a raw image's texture, else its main
    /// texture) is there and alive, else 0.
    static void SetAlphaFromTextureStatus(Engine::Graphic& graphic, float visibleAlpha = 1);
};

} // namespace Zemu::Extensions
