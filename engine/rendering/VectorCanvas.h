#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

/// Draws anti-aliased shapes into a picture on the CPU: every pixel takes a shape's colour by the share of
/// its area the shape covers, laid over what is there (source over). Coordinates are pixels, origin at the
/// bottom-left corner; pixel (x, y) covers [x, x + 1) x [y, y + 1). A new canvas is transparent.
class VectorCanvas
{
public:
    /// Negative sides count as 0.
    VectorCanvas(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Shapes
    void FillCircle(const Vector2& center, float radius, const Color& color);
    /// A rectangle whose corners are quarter circles of radius (limited to half the shorter side).
    void FillRoundedRect(const Rect& rect, float radius, const Color& color);
    /// A polygon by the non-zero winding rule; fewer than three points draw nothing.
    void FillPolygon(const std::vector<Vector2>& points, const Color& color);
    /// A line of width through points with round joins and ends; closed joins the last point to the first.
    void StrokePath(const std::vector<Vector2>& points, float width, const Color& color, bool closed = false);

    // Paths
    /// Points along a circular arc from fromDegrees to toDegrees (counter-clockwise positive), ends included.
    static std::vector<Vector2> Arc(const Vector2& center, float radius, float fromDegrees, float toDegrees,
                                    int segments = 24);

    // Result
    /// The colour of a pixel; transparent black outside the canvas.
    Color GetPixel(int x, int y) const;
    /// A texture of the picture drawn so far (transparent pixels carry their neighbours' colour).
    std::unique_ptr<Texture> ToTexture(std::string name) const;

private:
    /// Lays color over every pixel of the box by the coverage signedDistance gives (negative inside).
    template <class Distance>
    void Cover(float minX, float minY, float maxX, float maxY, const Color& color, Distance signedDistance);
    void Blend(int x, int y, const Color& color, float coverage);
    /// The colour a transparent pixel takes from its drawn neighbours, so smooth sampling shows no dark
    /// fringe; still fully transparent.
    Color32 BleedColor(int x, int y) const;

    int m_width;
    int m_height;
    std::vector<Color> m_pixels;
};

} // namespace Engine
