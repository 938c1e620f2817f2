/*
 * Supplies one circle in body space and reports radius changes through ShapeChanged.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/reflection/FieldCodec.h"

#include <algorithm>

namespace Engine
{

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type)
{
    type.Base<Collider2D>().Field("radius", &CircleCollider2D::m_radius);
}

void CircleCollider2D::SetRadius(float radius)
{
    m_radius = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& shapes) const
{
    // A circle can't become an ellipse: radius 0.5 under scale (2, 3) comes out as 1.5 in all
    // directions.
    Vector2 scale = toBody.AxisScale();
    shapes.push_back(Shape2D::Circle(toBody.Apply(Offset()), m_radius * std::max(scale.x, scale.y)));
}

} // namespace Engine
