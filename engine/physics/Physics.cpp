/*
 * Turns the arguments of each 3D query into a convex shape and hands it to the current world,
 * which does the search. Sweeps go through CastAll, and those that want a single hit go through
 * CastFirst, which keeps the front entry of the same list. The NonAlloc forms run the matching
 * list query and copy the start of its result into the caller's span, so a vector is still built
 * on the way. Nothing is kept here between calls: the trigger setting and the colliders belong to
 * the world.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ConvexShape3D.h"
#include "engine/physics/PhysicsWorld3D.h"

#include <algorithm>

namespace Engine
{
namespace
{

PhysicsWorld3D& World()
{
    // Fetched anew for each query, so a reference never outlives a change of runtime.
    return PhysicsWorld3D::Current();
}

std::vector<RaycastHit> CastAll(const ConvexShape3D& shape, const Vector3& direction, float maxDistance,
                                int layerMask, QueryTriggerInteraction triggers)
{
    // The direction is passed on as given; it is not normalised on this side of the call.
    return World().Cast(shape, direction, maxDistance, layerMask, triggers);
}

bool CastFirst(const ConvexShape3D& shape, const Vector3& direction, RaycastHit& hit, float maxDistance,
               int layerMask, QueryTriggerInteraction triggers)
{
    // The whole list is gathered even for one hit. Taking the front relies on the world returning
    // hits nearest first.
    std::vector<RaycastHit> hits = CastAll(shape, direction, maxDistance, layerMask, triggers);
    // The record is written on a miss too, so a caller who reuses one does not read the previous
    // hit.
    hit = hits.empty() ? RaycastHit() : hits.front();
    return !hits.empty();
}

// T is deduced from both arguments, so the list and the span must hold exactly the same element
// type.
template <class T>
int CopyInto(const std::vector<T>& found, std::span<T> results)
{
    // With 5 found and room for 3, 3 are copied and 3 is returned; with 2 found, the third slot
    // keeps its old content. An empty span gives 0. A full span does not tell the caller whether
    // more were found.
    std::size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<int>(count);
}

ConvexShape3D Ray3D(const Ray& ray)
{
    // A ray is swept as a sphere of radius 0, so rays and thick sweeps share one path. The ray's
    // direction is not part of the shape and has to be passed beside it.
    return ConvexShape3D::Sphere(ray.origin, 0.0f);
}

} // namespace

bool Physics::QueriesHitTriggers()
{
    // The flag is read from the current world, so another runtime's world may answer differently.
    return World().QueriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit)
{
    World().SetQueriesHitTriggers(hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers)
{
    return CastFirst(Ray3D(ray), ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers)
{
    return CastAll(Ray3D(ray), ray.direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers)
{
    // The box takes half sizes: a box 2 units wide needs a half extent of 1.
    return World().Overlap(ConvexShape3D::Box(center, halfExtents, orientation), layerMask, triggers);
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                std::span<Collider*> results, const Quaternion& orientation, int layerMask,
                                QueryTriggerInteraction triggers)
{
    // Overlaps are not sorted by distance, so a span that is too small keeps the first in the
    // list, not the closest.
    return CopyInto(OverlapBox(center, halfExtents, orientation, layerMask, triggers), results);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers)
{
    return World().Overlap(ConvexShape3D::Sphere(position, radius), layerMask, triggers);
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                   int layerMask, QueryTriggerInteraction triggers)
{
    return CopyInto(OverlapSphere(position, radius, layerMask, triggers), results);
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               int layerMask, QueryTriggerInteraction triggers)
{
    // The capsule reaches radius beyond each point, so points 2 apart with radius 0.5 span 3 units
    // end to end.
    return World().Overlap(ConvexShape3D::Capsule(point0, point1, radius), layerMask, triggers);
}

int Physics::OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                    std::span<Collider*> results, int layerMask,
                                    QueryTriggerInteraction triggers)
{
    return CopyInto(OverlapCapsule(point0, point1, radius, layerMask, triggers), results);
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      RaycastHit& hit, const Quaternion& orientation, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers)
{
    return CastFirst(ConvexShape3D::Box(center, halfExtents, orientation), direction, hit, maxDistance,
                     layerMask, triggers);
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction, const Quaternion& orientation,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers)
{
    return CastAll(ConvexShape3D::Box(center, halfExtents, orientation), direction, maxDistance, layerMask,
                   triggers);
}

int Physics::BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                             std::span<RaycastHit> results, const Quaternion& orientation, float maxDistance,
                             int layerMask, QueryTriggerInteraction triggers)
{
    // The list is sorted before it is cut, so a short span loses the farthest hits.
    return CopyInto(BoxCastAll(center, halfExtents, direction, orientation, maxDistance, layerMask, triggers),
                    results);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers)
{
    // With radius 0 this asks the world the same question as Raycast from the same origin.
    return CastFirst(ConvexShape3D::Sphere(origin, radius), direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask,
                                               QueryTriggerInteraction triggers)
{
    return CastAll(ConvexShape3D::Sphere(origin, radius), direction, maxDistance, layerMask, triggers);
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, int layerMask,
                                QueryTriggerInteraction triggers)
{
    return CopyInto(SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers), results);
}

bool Physics::CapsuleCast(const Vector3& point0, const Vector3& point1, float radius,
                          const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                          QueryTriggerInteraction triggers)
{
    return CastFirst(ConvexShape3D::Capsule(point0, point1, radius), direction, hit, maxDistance, layerMask,
                     triggers);
}

std::vector<RaycastHit> Physics::CapsuleCastAll(const Vector3& point0, const Vector3& point1, float radius,
                                                const Vector3& direction, float maxDistance, int layerMask,
                                                QueryTriggerInteraction triggers)
{
    return CastAll(ConvexShape3D::Capsule(point0, point1, radius), direction, maxDistance, layerMask,
                   triggers);
}

int Physics::CapsuleCastNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                 const Vector3& direction, std::span<RaycastHit> results, float maxDistance,
                                 int layerMask, QueryTriggerInteraction triggers)
{
    // The cut happens after the full sweep, so a smaller span saves copying but not search time.
    return CopyInto(CapsuleCastAll(point0, point1, radius, direction, maxDistance, layerMask, triggers),
                    results);
}

} // namespace Engine
