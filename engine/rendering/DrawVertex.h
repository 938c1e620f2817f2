#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine
{

/// A corner of a drawn triangle: where it is in target pixels (origin bottom-left), its colour (which tints
/// the texture) and its texture coordinates (0..1, origin at the texture's bottom-left corner).
struct DrawVertex
{
    Vector2 position;
    Color color = Color::White();
    Vector2 uv;
};

} // namespace Engine
