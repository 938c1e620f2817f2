/*
 * Turns a sized, offset rectangle into one convex polygon in body space. A size change reports
 * through ShapeChanged, which leads to BuildShapes running again.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

#include <array>

namespace Engine
{

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type)
{
    type.Base<Collider2D>().Field("size", &BoxCollider2D::m_size);
}

void BoxCollider2D::SetSize(const Vector2& size)
{
    m_size = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& shapes) const
{
    Vector2 half = m_size * 0.5f;
    const Vector2& center = Offset();
    // Mapping each corner keeps rotation and shear. Size (2, 1) at offset (1, 0) spans x 0 to 2
    // and y -0.5 to 0.5 before mapping.
    std::array<Vector2, 4> corners = {
        toBody.Apply(center + Vector2(-half.x, -half.y)), toBody.Apply(center + Vector2(half.x, -half.y)),
        toBody.Apply(center + Vector2(half.x, half.y)), toBody.Apply(center + Vector2(-half.x, half.y))};
    shapes.push_back(Shape2D::Polygon(corners));
}

} // namespace Engine
