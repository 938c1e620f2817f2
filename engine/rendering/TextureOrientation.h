#pragma once

namespace Engine
{

/// How a picture is laid on a rectangle without turning it by anything but quarter turns: the picture's
/// axes may swap (transpose) and each may run backwards. Normalised destination point (s, t) shows the
/// source point (a, b) = transpose ? (t, s) : (s, t), then a = 1 - a when flipU and b = 1 - b when flipV.
struct TextureOrientation
{
    bool transpose = false;
    bool flipU = false;
    bool flipV = false;

    constexpr bool IsIdentity() const { return !transpose && !flipU && !flipV; }
};

constexpr bool operator==(const TextureOrientation& a, const TextureOrientation& b)
{
    return a.transpose == b.transpose && a.flipU == b.flipU && a.flipV == b.flipV;
}

} // namespace Engine
