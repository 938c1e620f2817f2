#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine
{

/// A circle about the offset. Its radius grows with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D
{
public:
    static void Describe(TypeBuilder<CircleCollider2D>& type);

    /// 0.5 by default.
    float Radius() const { return m_radius; }
    void SetRadius(float radius);

    void BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& shapes) const override;

private:
    float m_radius = 0.5f;
};

} // namespace Engine
