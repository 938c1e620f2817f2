#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace Engine
{

class Texture;

/// One glyph or inline sprite of a laid-out text: where it is drawn (layout units, origin bottom-left), the
/// part of texture it shows (texture coordinates, origin bottom-left) and its colour.
struct TextQuad
{
    Rect rect;
    Rect uv;
    const Texture* texture = nullptr;
    Color color;
};

} // namespace Engine
