/*
 * Registers a 3D collider with the current world while it is enabled, and answers bounds, nearest
 * point and ray queries from a freshly built world shape. These queries don't need the
 * registration.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Gjk3D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/reflection/FieldCodec.h"

namespace Engine
{

Collider::~Collider()
{
    if (m_world)
        m_world->Remove(*this);
}

void Collider::Describe(TypeBuilder<Collider>& type)
{
    type.Base<Behaviour>().Field("isTrigger", &Collider::m_isTrigger);
}

Bounds Collider::GetBounds() const
{
    return WorldShape().GetBounds();
}

Vector3 Collider::ClosestPoint(const Vector3& position) const
{
    return WorldShape().ClosestPoint(position);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance)
{
    hit = RaycastHit();
    // A sphere of radius 0 is a point, so the shape cast acts as a ray cast. On a miss, hit keeps
    // its reset value.
    std::optional<ShapeCast3D> cast =
        Gjk3D::Cast(ConvexShape3D::Sphere(ray.origin, 0.0f), ray.direction, maxDistance, WorldShape());
    if (!cast)
        return false;
    hit = {this, cast->point, cast->normal, cast->distance};
    return true;
}

void Collider::OnEnable()
{
    m_world = &PhysicsWorld3D::Current();
    m_world->Add(*this);
}

void Collider::OnDisable()
{
    if (m_world)
        m_world->Remove(*this);
    // Cleared so that the destructor doesn't remove the collider a second time.
    m_world = nullptr;
}

} // namespace Engine
