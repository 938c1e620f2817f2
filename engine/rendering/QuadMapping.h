#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/rendering/DrawVertex.h"
#include "engine/rendering/TextureOrientation.h"

#include <array>
#include <optional>

namespace Engine
{

/// Two triangles that together show an axis-aligned rectangle of one colour with a picture laid on it by
/// quarter turns and mirrors only: what can be drawn by copying pixels instead of filling triangles.
struct QuadMapping
{
    /// Where it is drawn, in the vertices' space.
    Rect destination;
    /// The part of the picture shown, in texture coordinates (0..1, origin bottom-left).
    Rect source;
    TextureOrientation orientation;
    Color color;

    /// The mapping of triangles (a, b, c) and (d, e, f) when they form such a rectangle; none otherwise
    /// (another shape, colours that differ, a picture that is sheared, turned or squeezed along the way).
    static std::optional<QuadMapping> Find(const DrawVertex* const (&corners)[6]);
    /// The mapping of the part of the rectangle inside visible (which must overlap it), showing the part of
    /// the picture that lies there.
    QuadMapping Cut(const Rect& visible) const;
    /// When the triangles form an axis-aligned rectangle (whatever their colours and picture), its corners in
    /// order round its edge: lower left, lower right, upper right, upper left.
    static std::optional<std::array<const DrawVertex*, 4>>
    RectangleCorners(const DrawVertex* const (&corners)[6]);
};

} // namespace Engine
