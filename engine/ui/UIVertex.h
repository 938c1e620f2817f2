#pragma once

#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine
{

/// One corner of a UI mesh, as graphics emit it and mesh effects rewrite it: a position in the graphic's
/// rect-transform space, a normal, a tangent, a 32-bit colour and four texture-coordinate channels. Drawing
/// reads the position, the colour and the first channel (x, y: texture coordinates, origin bottom-left).
struct UIVertex
{
    Vector3 position;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;

    /// A white corner at the origin, facing the viewer.
    static UIVertex Simple() { return {}; }
};

} // namespace Engine
