/*
 * Turns a list of points into a chain of edge shapes and reports a shape change when the list is
 * replaced.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

namespace Engine
{

void EdgeCollider2D::Describe(TypeBuilder<EdgeCollider2D>& type)
{
    type.Base<Collider2D>().Field("points", &EdgeCollider2D::m_points);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points)
{
    m_points = std::move(points);
    ShapeChanged();
}

int EdgeCollider2D::EdgeCount() const
{
    return m_points.size() < 2 ? 0 : static_cast<int>(m_points.size()) - 1;
}

void EdgeCollider2D::BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& shapes) const
{
    // Starting at 1 leaves zero or one point without an edge, matching EdgeCount; three points
    // give two edges.
    for (std::size_t i = 1; i < m_points.size(); ++i)
        shapes.push_back(
            Shape2D::Edge(toBody.Apply(m_points[i - 1] + Offset()), toBody.Apply(m_points[i] + Offset())));
}

} // namespace Engine
