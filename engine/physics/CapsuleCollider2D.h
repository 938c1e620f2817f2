#pragma once

#include "engine/physics/CapsuleDirection2D.h"
#include "engine/physics/Collider2D.h"

namespace Engine
{

/// A rectangle with round ends, size wide and high about the offset; its round ends lie across the
/// direction axis. A capsule no longer than it is wide is a circle.
class CapsuleCollider2D : public Collider2D
{
public:
    static void Describe(TypeBuilder<CapsuleCollider2D>& type);

    /// (0.5, 1) by default.
    const Vector2& Size() const { return m_size; }
    void SetSize(const Vector2& size);
    /// Vertical by default.
    CapsuleDirection2D Direction() const { return m_direction; }
    void SetDirection(CapsuleDirection2D direction);

    void BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& shapes) const override;

private:
    Vector2 m_size = {0.5f, 1.0f};
    CapsuleDirection2D m_direction = CapsuleDirection2D::Vertical;
};

} // namespace Engine
