/*
 * Offers the 3D queries as static functions over the current runtime's world, so callers need no
 * world object of their own. Each shape comes in up to three forms: one that fills a single record
 * or returns a list, and one that writes into a span the caller owns. Rays and sweeps leave out
 * one layer by default while overlaps look at all of them, so an overlap can report a collider
 * that a default ray passes through. Arguments after the shape have defaults and are matched by
 * position, so a mask can be given only after the arguments before it.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

#include <span>
#include <vector>

namespace Engine
{

// Pointers and references are all this header needs, so the full collider type stays out of files
// that only run queries.
class Collider;

/// The current runtime's 3D queries: overlaps and sweeps of boxes, spheres and capsules (and rays)
/// against the enabled 3D colliders, where their transforms are now.
///
/// Layer masks have one bit per layer. A sweep that starts inside a collider hits it at distance 0 with
/// the normal against the sweep. Sweeps list each collider once, nearest first; overlaps list colliders
/// in the order they were enabled. The NonAlloc forms write at most results.size() entries and return
/// how many they wrote; a failed single cast clears its hit record.
class Physics
{
public:
    // This is a mask and not a layer index: 1 << 2 is 4, the bit of layer 2. Its complement, used
    // as the default for rays and sweeps, is -5.
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    /// Every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    // All bits set, which reads as -1 when printed as an int.
    static constexpr int AllLayers = ~0;

    // Settings
    static bool QueriesHitTriggers();
    // Changes the current runtime's world, and so holds for later queries there until it is set
    // again.
    static void SetQueriesHitTriggers(bool hit);

    // Rays
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The second argument is the distance. An int mask put there converts silently to float, so
    // RaycastAll(ray, 8) searches 8 units on the default layers, not layer 3. The list is empty on
    // a miss.
    static std::vector<RaycastHit>
    RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Overlaps
    static std::vector<Collider*>
    OverlapBox(const Vector3& center, const Vector3& halfExtents,
               const Quaternion& orientation = Quaternion::Identity(), int layerMask = AllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The span comes before the orientation here, while OverlapBox has the orientation third.
    static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                  std::span<Collider*> results,
                                  const Quaternion& orientation = Quaternion::Identity(),
                                  int layerMask = AllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The default mask includes the layer that rays skip; pass DefaultRaycastLayers to leave it
    // out.
    static std::vector<Collider*>
    OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Read only as many entries as the returned count, because slots past it are not cleared.
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// point0 and point1 are the centres of the capsule's end spheres.
    static std::vector<Collider*>
    OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius, int layerMask = AllLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The axis and length come from the two points, so no orientation is needed.
    static int OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                      std::span<Collider*> results, int layerMask = AllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Sweeps
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        RaycastHit& hit, const Quaternion& orientation = Quaternion::Identity(),
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The orientation stands before the distance, so a limited sweep of an unturned box must still
    // pass Quaternion::Identity().
    static std::vector<RaycastHit>
    BoxCastAll(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
               const Quaternion& orientation = Quaternion::Identity(), float maxDistance = Mathf::Infinity,
               int layerMask = DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The returned count never exceeds the span's size. If it equals that size there may have been
    // more hits, so use BoxCastAll where none may be missed.
    static int BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                               std::span<RaycastHit> results,
                               const Quaternion& orientation = Quaternion::Identity(),
                               float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The result tells whether anything was hit. Check it before using the record, which holds
    // default values after a miss.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Each entry is a different collider, so a sweep through two of them gives two entries however
    // long it stays inside either.
    static std::vector<RaycastHit>
    SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                  float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // When the span is too small, the nearest hits are the ones kept.
    static int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                  std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                                  int layerMask = DefaultRaycastLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Both points move together along direction, so the capsule keeps its tilt during the sweep.
    static bool CapsuleCast(const Vector3& point0, const Vector3& point1, float radius,
                            const Vector3& direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                            int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The distance limits the travel of the capsule, not the reach of its surface: the front
    // starts radius ahead of the leading point.
    static std::vector<RaycastHit>
    CapsuleCastAll(const Vector3& point0, const Vector3& point1, float radius, const Vector3& direction,
                   float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Allocates inside like the list form; the span only spares the caller from holding a vector.
    static int CapsuleCastNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                   const Vector3& direction, std::span<RaycastHit> results,
                                   float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

} // namespace Engine
