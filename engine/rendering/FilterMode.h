#pragma once

namespace Engine
{

/// How a texture is sampled when drawn larger or smaller than its pixels.
enum class FilterMode
{
    /// The nearest pixel: hard edges.
    Point,
    /// A blend of the four nearest pixels: smooth edges.
    Bilinear,
};

} // namespace Engine
