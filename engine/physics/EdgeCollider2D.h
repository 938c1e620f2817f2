#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace Engine
{

/// An open line through a list of points (two-sided segments between neighbours), in the object's own
/// space and shifted by the offset. A closed outline repeats its first point at the end.
class EdgeCollider2D : public Collider2D
{
public:
    static void Describe(TypeBuilder<EdgeCollider2D>& type);

    /// (-0.5, 0) and (0.5, 0) by default.
    const std::vector<Vector2>& Points() const { return m_points; }
    /// Fewer than two points make no segment.
    void SetPoints(std::vector<Vector2> points);
    int EdgeCount() const;

    void BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& shapes) const override;

private:
    std::vector<Vector2> m_points = {{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

} // namespace Engine
