#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine
{

/// A rectangle of the given size about the offset, in the object's own space.
class BoxCollider2D : public Collider2D
{
public:
    static void Describe(TypeBuilder<BoxCollider2D>& type);

    /// (1, 1) by default.
    const Vector2& Size() const { return m_size; }
    void SetSize(const Vector2& size);

    void BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& shapes) const override;

private:
    Vector2 m_size = Vector2::One();
};

} // namespace Engine
