/*
 * Turns a polygon outline into convex shapes for the solver. The split is kept in the collider's
 * own space, before offset and body transform, so only new points or a load make it stale.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/PolygonDecomposition.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

namespace Engine
{

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& type)
{
    type.Base<Collider2D>().Field("points", &PolygonCollider2D::m_points);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points)
{
    m_points = std::move(points);
    m_piecesValid = false;
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& shapes) const
{
    if (!m_piecesValid)
    {
        // The limit keeps each piece within a Shape2D, whose Polygon() drops corners past
        // MaxPoints.
        m_pieces = PolygonDecomposition::ConvexPieces(m_points, Shape2D::MaxPoints);
        m_piecesValid = true;
    }
    for (const std::vector<Vector2>& piece : m_pieces)
    {
        std::vector<Vector2> mapped;
        mapped.reserve(piece.size());
        for (const Vector2& corner : piece)
            mapped.push_back(toBody.Apply(corner + Offset()));
        shapes.push_back(Shape2D::Polygon(mapped));
    }
}

void PolygonCollider2D::OnAfterLoad()
{
    m_piecesValid = false;
}

} // namespace Engine
