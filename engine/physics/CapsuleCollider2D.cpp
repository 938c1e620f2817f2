/*
 * Builds a 2D capsule from a rectangle and two circles, or from a single circle when it has no
 * straight part. Setters report through ShapeChanged so that the pieces are built again.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine
{

void CapsuleCollider2D::Describe(TypeBuilder<CapsuleCollider2D>& type)
{
    type.Base<Collider2D>()
        .Field("size", &CapsuleCollider2D::m_size)
        .Field("direction", &CapsuleCollider2D::m_direction);
}

void CapsuleCollider2D::SetSize(const Vector2& size)
{
    m_size = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction)
{
    m_direction = direction;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& shapes) const
{
    bool vertical = m_direction == CapsuleDirection2D::Vertical;
    Vector2 scale = toBody.AxisScale();
    // Scale is applied before width and length are compared, so a stretch across the axis can turn
    // a capsule into a circle.
    Vector2 size = {std::fabs(m_size.x) * scale.x, std::fabs(m_size.y) * scale.y};
    float width = vertical ? size.x : size.y;
    float length = vertical ? size.y : size.x;
    float radius = width * 0.5f;
    Vector2 center = toBody.Apply(Offset());
    float half = std::max(length * 0.5f - radius, 0.0f);
    // Without a straight part the rectangle would have no area. The default size (0.5, 1) at scale
    // 1 gives radius 0.25 and half 0.25, so it keeps one.
    if (half <= 0.0f)
    {
        shapes.push_back(Shape2D::Circle(center, radius));
        return;
    }
    // Only the direction comes from the mapping, as half already includes the scale. Taking across
    // perpendicular to it keeps the rectangle square-cornered under shear.
    Vector2 along = toBody.ApplyVector(vertical ? Vector2::Up() : Vector2::Right()).Normalized() * half;
    Vector2 across = Vector2::Perpendicular(along.Normalized()) * radius;
    std::array<Vector2, 4> corners = {center + along + across, center - along + across,
                                      center - along - across, center + along - across};
    shapes.push_back(Shape2D::Polygon(corners));
    shapes.push_back(Shape2D::Circle(center + along, radius));
    shapes.push_back(Shape2D::Circle(center - along, radius));
}

} // namespace Engine
