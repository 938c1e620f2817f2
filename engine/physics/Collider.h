#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ConvexShape3D.h"
#include "engine/physics/RaycastHit.h"

namespace Engine
{

class PhysicsWorld3D;

/// Base of the 3D colliders: shapes that the 3D queries (Physics) find while the collider is enabled on
/// an active object. Their measures come from the transform's world position, rotation and scale.
/// There is no 3D solver: nothing moves them but their transforms.
class Collider : public Behaviour
{
public:
    Collider() = default;
    ~Collider() override;

    static void Describe(TypeBuilder<Collider>& type);

    // Settings
    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger) { m_isTrigger = trigger; }

    // Shape
    /// The shape in world space, where its transform is now.
    virtual ConvexShape3D WorldShape() const = 0;
    /// The world-axis box around the shape.
    Bounds GetBounds() const;
    /// The point of the collider nearest to position; position itself when it lies inside.
    Vector3 ClosestPoint(const Vector3& position) const;
    /// Casts ray against this collider alone; a ray that starts inside hits at distance 0.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld3D;

    bool m_isTrigger = false;
    PhysicsWorld3D* m_world = nullptr;
};

} // namespace Engine
