#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace Engine
{

/// A filled polygon through a list of points (a simple outline, concave allowed), in the object's own
/// space and shifted by the offset; it is split into convex pieces.
class PolygonCollider2D : public Collider2D
{
public:
    static void Describe(TypeBuilder<PolygonCollider2D>& type);

    /// The unit square about the origin by default.
    const std::vector<Vector2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vector2> points);

    void BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& shapes) const override;
    void OnAfterLoad() override;

private:
    std::vector<Vector2> m_points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    /// The convex split of m_points, made on first use.
    mutable std::vector<std::vector<Vector2>> m_pieces;
    mutable bool m_piecesValid = false;
};

} // namespace Engine
