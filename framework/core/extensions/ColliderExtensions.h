#pragma once

#include "framework/core/extensions/Axis.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"

#include <concepts>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Zemu::Extensions
{

/// Overlap and sweep queries that repeat a 3D collider's own shape (at its place, or moved by an offset),
/// and the shape measures behind them. Supported kinds: box, sphere and capsule colliders and character
/// controllers. The overloads for any collider test the kind in that order; another kind writes the warning
/// "ColliderExtensions Unsupported type '{type}'." with a second line naming the neutral result it returns.
struct ColliderExtensions
{
    using Collider = Engine::Collider;
    using BoxCollider = Engine::BoxCollider;
    using SphereCollider = Engine::SphereCollider;
    using CapsuleCollider = Engine::CapsuleCollider;
    using CharacterController = Engine::CharacterController;
    using Vector3 = Engine::Vector3;
    using RaycastHit = Engine::RaycastHit;
    using Triggers = Engine::QueryTriggerInteraction;
    using Hits = std::vector<RaycastHit>;
    using Colliders = std::vector<Collider*>;

    /// The prefix of the warnings.
    static constexpr const char* PRE = "ColliderExtensions";
    static constexpr int ALL_LAYERS = Engine::Physics::AllLayers;
    static constexpr int RAYCAST_LAYERS = Engine::Physics::DefaultRaycastLayers;
    static constexpr float NO_LIMIT = Engine::Mathf::Infinity;
    static constexpr Triggers GLOBAL = Triggers::UseGlobal;

    // Overlaps: the colliders inside the shape; null for an unsupported kind
    static std::optional<Colliders> Overlap(const Collider& collider, const Vector3& offset,
                                            int layerMask = ALL_LAYERS, Triggers triggers = GLOBAL);
    static Colliders Overlap(const BoxCollider& box, const Vector3& offset, int layerMask = ALL_LAYERS,
                             Triggers triggers = GLOBAL);
    static Colliders Overlap(const SphereCollider& sphere, const Vector3& offset, int layerMask = ALL_LAYERS,
                             Triggers triggers = GLOBAL);
    static Colliders Overlap(const CapsuleCollider& capsule, const Vector3& offset,
                             int layerMask = ALL_LAYERS, Triggers triggers = GLOBAL);
    static Colliders Overlap(const CharacterController& controller, const Vector3& offset,
                             int layerMask = ALL_LAYERS, Triggers triggers = GLOBAL);

    // Overlaps into the caller's array: how many were written; 0 for an unsupported kind
    static int OverlapNonAlloc(const Collider& collider, const Vector3& offset, int layerMask,
                               std::span<Collider*> results, Triggers triggers = GLOBAL);
    static int OverlapNonAlloc(const BoxCollider& box, const Vector3& offset, int layerMask,
                               std::span<Collider*> results, Triggers triggers = GLOBAL);
    static int OverlapNonAlloc(const SphereCollider& sphere, const Vector3& offset, int layerMask,
                               std::span<Collider*> results, Triggers triggers = GLOBAL);
    static int OverlapNonAlloc(const CapsuleCollider& capsule, const Vector3& offset, int layerMask,
                               std::span<Collider*> results, Triggers triggers = GLOBAL);
    static int OverlapNonAlloc(const CharacterController& controller, const Vector3& offset, int layerMask,
                               std::span<Collider*> results, Triggers triggers = GLOBAL);

    // Sweeps to the first hit: true on a hit; false with a cleared hit for an unsupported kind
    static bool Cast(const Collider& collider, const Vector3& offset, const Vector3& direction,
                     RaycastHit& hit, float maxDistance = NO_LIMIT, int layerMask = RAYCAST_LAYERS,
                     Triggers triggers = GLOBAL);
    static bool Cast(const BoxCollider& box, const Vector3& offset, const Vector3& direction, RaycastHit& hit,
                     float maxDistance = NO_LIMIT, int layerMask = RAYCAST_LAYERS,
                     Triggers triggers = GLOBAL);
    static bool Cast(const SphereCollider& sphere, const Vector3& offset, const Vector3& direction,
                     RaycastHit& hit, float maxDistance = NO_LIMIT, int layerMask = RAYCAST_LAYERS,
                     Triggers triggers = GLOBAL);
    static bool Cast(const CapsuleCollider& capsule, const Vector3& offset, const Vector3& direction,
                     RaycastHit& hit, float maxDistance = NO_LIMIT, int layerMask = RAYCAST_LAYERS,
                     Triggers triggers = GLOBAL);
    static bool Cast(const CharacterController& controller, const Vector3& offset, const Vector3& direction,
                     RaycastHit& hit, float maxDistance = NO_LIMIT, int layerMask = RAYCAST_LAYERS,
                     Triggers triggers = GLOBAL);

    // Sweeps to every hit: nearest first; null for an unsupported kind
    static std::optional<Hits> CastAll(const Collider& collider, const Vector3& offset,
                                       const Vector3& direction, float maxDistance = NO_LIMIT,
                                       int layerMask = RAYCAST_LAYERS, Triggers triggers = GLOBAL);
    static Hits CastAll(const BoxCollider& box, const Vector3& offset, const Vector3& direction,
                        float maxDistance = NO_LIMIT, int layerMask = RAYCAST_LAYERS,
                        Triggers triggers = GLOBAL);
    static Hits CastAll(const SphereCollider& sphere, const Vector3& offset, const Vector3& direction,
                        float maxDistance = NO_LIMIT, int layerMask = RAYCAST_LAYERS,
                        Triggers triggers = GLOBAL);
    static Hits CastAll(const CapsuleCollider& capsule, const Vector3& offset, const Vector3& direction,
                        float maxDistance = NO_LIMIT, int layerMask = RAYCAST_LAYERS,
                        Triggers triggers = GLOBAL);
    static Hits CastAll(const CharacterController& controller, const Vector3& offset,
                        const Vector3& direction, float maxDistance = NO_LIMIT,
                        int layerMask = RAYCAST_LAYERS, Triggers triggers = GLOBAL);

    // Sweeps into the caller's array: how many hits were written; 0 for an unsupported kind
    static int CastNonAlloc(const Collider& collider, const Vector3& offset, const Vector3& direction,
                            std::span<RaycastHit> results, float maxDistance = NO_LIMIT,
                            int layerMask = RAYCAST_LAYERS, Triggers triggers = GLOBAL);
    static int CastNonAlloc(const BoxCollider& box, const Vector3& offset, const Vector3& direction,
                            std::span<RaycastHit> results, float maxDistance = NO_LIMIT,
                            int layerMask = RAYCAST_LAYERS, Triggers triggers = GLOBAL);
    static int CastNonAlloc(const SphereCollider& sphere, const Vector3& offset, const Vector3& direction,
                            std::span<RaycastHit> results, float maxDistance = NO_LIMIT,
                            int layerMask = RAYCAST_LAYERS, Triggers triggers = GLOBAL);
    static int CastNonAlloc(const CapsuleCollider& capsule, const Vector3& offset, const Vector3& direction,
                            std::span<RaycastHit> results, float maxDistance = NO_LIMIT,
                            int layerMask = RAYCAST_LAYERS, Triggers triggers = GLOBAL);
    static int CastNonAlloc(const CharacterController& controller, const Vector3& offset,
                            const Vector3& direction, std::span<RaycastHit> results,
                            float maxDistance = NO_LIMIT, int layerMask = RAYCAST_LAYERS,
                            Triggers triggers = GLOBAL);

    // The same queries without an offset: each forwards to its form above with a zero offset, so it
    // returns what that form returns for the argument's static kind
    template <std::derived_from<Collider> Shape>
    static auto Overlap(const Shape& shape, int layerMask = ALL_LAYERS, Triggers triggers = GLOBAL)
    {
        return Overlap(shape, Vector3::Zero(), layerMask, triggers);
    }
    template <std::derived_from<Collider> Shape>
    static int OverlapNonAlloc(const Shape& shape, int layerMask, std::span<Collider*> results,
                               Triggers triggers = GLOBAL)
    {
        return OverlapNonAlloc(shape, Vector3::Zero(), layerMask, results, triggers);
    }
    template <std::derived_from<Collider> Shape>
    static bool Cast(const Shape& shape, const Vector3& direction, RaycastHit& hit,
                     float maxDistance = NO_LIMIT, int layerMask = RAYCAST_LAYERS, Triggers triggers = GLOBAL)
    {
        return Cast(shape, Vector3::Zero(), direction, hit, maxDistance, layerMask, triggers);
    }
    template <std::derived_from<Collider> Shape>
    static auto CastAll(const Shape& shape, const Vector3& direction, float maxDistance = NO_LIMIT,
                        int layerMask = RAYCAST_LAYERS, Triggers triggers = GLOBAL)
    {
        return CastAll(shape, Vector3::Zero(), direction, maxDistance, layerMask, triggers);
    }
    template <std::derived_from<Collider> Shape>
    static int CastNonAlloc(const Shape& shape, const Vector3& direction, std::span<RaycastHit> results,
                            float maxDistance = NO_LIMIT, int layerMask = RAYCAST_LAYERS,
                            Triggers triggers = GLOBAL)
    {
        return CastNonAlloc(shape, Vector3::Zero(), direction, results, maxDistance, layerMask, triggers);
    }

    // Shape measures (from the transform's world position, world rotation and local scale)
    /// True for a box, sphere or capsule collider or a character controller; false for null.
    static bool IsPrimitive(const Collider* collider);
    /// position + rotation × (centre ⊙ local scale); the world bounds' centre for an unsupported kind.
    static Vector3 GetWorldSpaceCenter(const Collider& collider);
    /// size ⊙ local scale × 0.5.
    static Vector3 GetHalfExtents(const BoxCollider& box);
    /// Sphere: radius × mean local scale; capsule: radius × GetMainDirectionScale; controller: radius ×
    /// local scale y; 0 for an unsupported kind.
    static float GetScaledRadius(const Collider& collider);
    /// The local-scale component on the capsule's direction axis.
    static float GetMainDirectionScale(const CapsuleCollider& capsule);
    /// The axis scale × the larger of height and two radii.
    static float GetActualHeight(const CapsuleCollider& capsule);
    static float GetActualHeight(const CharacterController& controller);
    /// The world centres of the capsule's two end spheres.
    static std::pair<Vector3, Vector3> GetCapsuleCastPoints(const CapsuleCollider& capsule);
    static std::pair<Vector3, Vector3> GetCapsuleCastPoints(const CharacterController& controller);

    // Setters of one component; W throws std::out_of_range ("axis"), any other value changes nothing
    static void SetCenter(BoxCollider& box, Axis axis, float value);
    static void SetCenter(SphereCollider& sphere, Axis axis, float value);
    static void SetCenter(CapsuleCollider& capsule, Axis axis, float value);
    static void SetCenter(CharacterController& controller, Axis axis, float value);
    static void SetSize(BoxCollider& box, Axis axis, float value);
};

} // namespace Zemu::Extensions
