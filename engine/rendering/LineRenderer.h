#pragma once

#include "engine/math/Vector3.h"
#include "engine/rendering/Gradient.h"
#include "engine/rendering/Renderer.h"

#include <vector>

namespace Engine
{

/// Draws a line through its points, as wide as its widths, coloured along its length by its gradient (and
/// tinted by the material's colour), its edges smoothed over one pixel.
class LineRenderer : public Renderer
{
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    // Points
    int PositionCount() const { return static_cast<int>(m_positions.size()); }
    /// New points start at the origin; a negative count is 0.
    void SetPositionCount(int count);
    /// An index outside the points logs an error and gives the origin.
    Vector3 GetPosition(int index) const;
    /// An index outside the points logs an error and changes nothing.
    void SetPosition(int index, const Vector3& position);
    const std::vector<Vector3>& Positions() const { return m_positions; }
    void SetPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }
    /// True (the default): points are world points; false: points of the object's own space.
    bool UseWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool world) { m_useWorldSpace = world; }
    /// Joins the last point back to the first.
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }

    // Width in world units (0.1 by default), blended along the length
    float StartWidth() const { return m_startWidth; }
    void SetStartWidth(float width) { m_startWidth = width; }
    float EndWidth() const { return m_endWidth; }
    void SetEndWidth(float width) { m_endWidth = width; }

    // Colour
    /// The gradient's colour at the start (time 0) and the end (time 1).
    Color StartColor() const { return m_colorGradient.Evaluate(0); }
    Color EndColor() const { return m_colorGradient.Evaluate(1); }
    /// Replaces the gradient by a blend from color to the present end colour.
    void SetStartColor(const Color& color);
    /// Replaces the gradient by a blend from the present start colour to color.
    void SetEndColor(const Color& color);
    /// Time 0 at the first point, 1 at the last (at the first again for a loop), by length.
    const Gradient& ColorGradient() const { return m_colorGradient; }
    void SetColorGradient(Gradient gradient) { m_colorGradient = std::move(gradient); }

    void Draw(DrawContext& context) override;

private:
    void SetEnds(const Color& start, const Color& end);

    std::vector<Vector3> m_positions;
    bool m_useWorldSpace = true;
    bool m_loop = false;
    float m_startWidth = 0.1f;
    float m_endWidth = 0.1f;
    Gradient m_colorGradient;
};

} // namespace Engine
