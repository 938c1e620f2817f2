/*
 * Runs physics overlap and sweep queries with the shape of an existing collider, moved by an
 * offset, and measures that shape in world space. Queries on a plain Collider go through Dispatch,
 * which finds the concrete kind and calls the overload for it; that overload turns centre, size
 * and scale into the arguments of one Physics query. A kind that Dispatch does not know logs a
 * warning and yields a neutral result. Nothing is cached: the measures are read from the collider
 * and its transform at each call.
 */
#include "framework/core/extensions/ColliderExtensions.h"

#include "framework/core/math/ZemuMath.h"

#include "engine/base/TypeName.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Log.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Zemu::Extensions
{
namespace
{

using Engine::Physics;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

/// Writes the unsupported-type warning with the line that names the neutral result.
void WarnUnsupported(const Engine::Collider& collider, const char* returning)
{
    // typeid on a reference gives the object's dynamic type, so the warning names the concrete
    // collider class. The returning text is appended after formatting and brings its own line
    // break.
    Engine::Log::Warning(Engine::Format("{0} Unsupported type '{1}'.", ColliderExtensions::PRE,
                                        Engine::TypeName::Of(typeid(collider))) +
                         returning);
}

/// position + rotation × (centre ⊙ local scale).
Vector3 WorldCenter(const Engine::Component& collider, const Vector3& center)
{
    // Scaling comes before rotation because the centre is given along the collider's own axes.
    // With position (10, 0, 0), no rotation, scale (2, 2, 2) and centre (0, 1, 0) the result is
    // (10, 2, 0).
    const Transform& transform = *collider.GetTransform();
    return transform.Position() + transform.Rotation() * Vector3::Scale(center, transform.LocalScale());
}

/// The capsule's end points moved by offset, and its radius, as the capsule queries take them.
struct CapsuleShape
{
    Vector3 point0;
    Vector3 point1;
    float radius;
};

// Accepts capsule colliders and character controllers alike, since both have an overload of
// GetCapsuleCastPoints.
template <class Capsule>
CapsuleShape CapsuleOf(const Capsule& capsule, const Vector3& offset)
{
    auto [point0, point1] = ColliderExtensions::GetCapsuleCastPoints(capsule);
    // Both ends get the same world-space offset, so the capsule moves without changing its length
    // or direction.
    return {point0 + offset, point1 + offset, ColliderExtensions::GetScaledRadius(capsule)};
}

/// The capsule's end points a half length apart along axis, each half minus the radius off the centre.
std::pair<Vector3, Vector3> CastPoints(const Vector3& center, const Vector3& axis, float actualHeight,
                                       float radius)
{
    // The ends are the centres of the round caps, not the tips, hence the radius is taken off.
    // Height 8 and radius 2 give a half of 2, so the ends lie 4 apart. GetActualHeight keeps the
    // height at twice the radius or more and GetScaledRadius uses the same scale factor, so with a
    // positive scale half does not become negative.
    float half = actualHeight * 0.5f - radius;
    return {center + axis * half, center - axis * half};
}

/// Replaces one component of vector; W throws, any other value leaves it.
void SetComponent(Vector3& vector, Zemu::Axis axis, float value)
{
    switch (axis)
    {
    case Zemu::Axis::X:
        vector.x = value;
        return;
    case Zemu::Axis::Y:
        vector.y = value;
        return;
    case Zemu::Axis::Z:
        vector.z = value;
        return;
    case Zemu::Axis::W:
        // The setters write the vector back only after this function returns, so the throw leaves
        // the collider unchanged.
        throw std::out_of_range("axis");
    }
}

/// Runs visit on the collider as its supported kind (box, sphere, capsule, controller), or returns nothing.
template <class Visit>
auto Dispatch(const Engine::Collider& collider, Visit&& visit)
    -> std::optional<decltype(visit(static_cast<const Engine::BoxCollider&>(collider)))>
{
    // visit receives the concrete type, which lets a generic lambda pick that kind's overload. A
    // new kind needs a branch here and an overload in each query family; without the overload the
    // call would bind to the Collider version again and recurse without end. The return type is
    // taken from the box call, so the results for the other kinds must convert to it.
    if (const auto* box = dynamic_cast<const Engine::BoxCollider*>(&collider))
        return visit(*box);
    if (const auto* sphere = dynamic_cast<const Engine::SphereCollider*>(&collider))
        return visit(*sphere);
    if (const auto* capsule = dynamic_cast<const Engine::CapsuleCollider*>(&collider))
        return visit(*capsule);
    if (const auto* controller = dynamic_cast<const Engine::CharacterController*>(&collider))
        return visit(*controller);
    // The empty optional keeps an unknown kind apart from a real result of 0, false or an empty
    // list.
    return std::nullopt;
}

} // namespace

// Overlaps

std::optional<ColliderExtensions::Colliders>
ColliderExtensions::Overlap(const Collider& collider, const Vector3& offset, int layerMask, Triggers triggers)
{
    // kind has its concrete type here, so the call goes to one of the overloads below and not back
    // to this method.
    auto found =
        Dispatch(collider, [&](const auto& kind) { return Overlap(kind, offset, layerMask, triggers); });
    // Only an unknown kind gives an empty optional; a supported collider that touches nothing
    // still returns one that holds the query's result.
    if (!found)
        WarnUnsupported(collider, "\nReturning NULL.");
    return found;
}

ColliderExtensions::Colliders ColliderExtensions::Overlap(const BoxCollider& box, const Vector3& offset,
                                                          int layerMask, Triggers triggers)
{
    // The half extents run along the box's own axes, so the query needs the rotation as well. The
    // offset is added in world space and does not turn with the box.
    return Physics::OverlapBox(GetWorldSpaceCenter(box) + offset, GetHalfExtents(box),
                               box.GetTransform()->Rotation(), layerMask, triggers);
}

ColliderExtensions::Colliders ColliderExtensions::Overlap(const SphereCollider& sphere, const Vector3& offset,
                                                          int layerMask, Triggers triggers)
{
    // No rotation is passed: it affects only where the sphere's centre lies, and
    // GetWorldSpaceCenter has already applied it.
    return Physics::OverlapSphere(GetWorldSpaceCenter(sphere) + offset, GetScaledRadius(sphere), layerMask,
                                  triggers);
}

ColliderExtensions::Colliders ColliderExtensions::Overlap(const CapsuleCollider& capsule,
                                                          const Vector3& offset, int layerMask,
                                                          Triggers triggers)
{
    // The two end points already contain the rotation, so the capsule query takes no separate one.
    CapsuleShape shape = CapsuleOf(capsule, offset);
    return Physics::OverlapCapsule(shape.point0, shape.point1, shape.radius, layerMask, triggers);
}

ColliderExtensions::Colliders ColliderExtensions::Overlap(const CharacterController& controller,
                                                          const Vector3& offset, int layerMask,
                                                          Triggers triggers)
{
    // A character controller is queried as a capsule along its transform's up axis.
    CapsuleShape shape = CapsuleOf(controller, offset);
    return Physics::OverlapCapsule(shape.point0, shape.point1, shape.radius, layerMask, triggers);
}

// Overlaps into the caller's array

int ColliderExtensions::OverlapNonAlloc(const Collider& collider, const Vector3& offset, int layerMask,
                                        std::span<Collider*> results, Triggers triggers)
{
    auto count = Dispatch(collider, [&](const auto& kind)
                          { return OverlapNonAlloc(kind, offset, layerMask, results, triggers); });
    // Tests for a value, not for a non-zero count: 0 from a supported kind is a valid answer and
    // must not log the warning.
    if (count)
        return *count;
    WarnUnsupported(collider, "\nReturning 0.");
    return 0;
}

int ColliderExtensions::OverlapNonAlloc(const BoxCollider& box, const Vector3& offset, int layerMask,
                                        std::span<Collider*> results, Triggers triggers)
{
    // results stands before the rotation here, and the count is passed on as Physics returns it.
    return Physics::OverlapBoxNonAlloc(GetWorldSpaceCenter(box) + offset, GetHalfExtents(box), results,
                                       box.GetTransform()->Rotation(), layerMask, triggers);
}

int ColliderExtensions::OverlapNonAlloc(const SphereCollider& sphere, const Vector3& offset, int layerMask,
                                        std::span<Collider*> results, Triggers triggers)
{
    return Physics::OverlapSphereNonAlloc(GetWorldSpaceCenter(sphere) + offset, GetScaledRadius(sphere),
                                          results, layerMask, triggers);
}

int ColliderExtensions::OverlapNonAlloc(const CapsuleCollider& capsule, const Vector3& offset, int layerMask,
                                        std::span<Collider*> results, Triggers triggers)
{
    CapsuleShape shape = CapsuleOf(capsule, offset);
    return Physics::OverlapCapsuleNonAlloc(shape.point0, shape.point1, shape.radius, results, layerMask,
                                           triggers);
}

int ColliderExtensions::OverlapNonAlloc(const CharacterController& controller, const Vector3& offset,
                                        int layerMask, std::span<Collider*> results, Triggers triggers)
{
    CapsuleShape shape = CapsuleOf(controller, offset);
    return Physics::OverlapCapsuleNonAlloc(shape.point0, shape.point1, shape.radius, results, layerMask,
                                           triggers);
}

// Sweeps to the first hit

bool ColliderExtensions::Cast(const Collider& collider, const Vector3& offset, const Vector3& direction,
                              RaycastHit& hit, float maxDistance, int layerMask, Triggers triggers)
{
    auto found = Dispatch(collider, [&](const auto& kind)
                          { return Cast(kind, offset, direction, hit, maxDistance, layerMask, triggers); });
    // found tells whether the kind is supported and *found whether the sweep hit, so a plain miss
    // returns false without a warning.
    if (found)
        return *found;
    WarnUnsupported(collider, "\nReturning false.");
    // Clears hit so that the caller does not go on with values left from an earlier sweep.
    hit = RaycastHit();
    return false;
}

bool ColliderExtensions::Cast(const BoxCollider& box, const Vector3& offset, const Vector3& direction,
                              RaycastHit& hit, float maxDistance, int layerMask, Triggers triggers)
{
    // maxDistance is a float and layerMask an int; they convert into each other implicitly, so
    // swapping them would still compile.
    return Physics::BoxCast(GetWorldSpaceCenter(box) + offset, GetHalfExtents(box), direction, hit,
                            box.GetTransform()->Rotation(), maxDistance, layerMask, triggers);
}

bool ColliderExtensions::Cast(const SphereCollider& sphere, const Vector3& offset, const Vector3& direction,
                              RaycastHit& hit, float maxDistance, int layerMask, Triggers triggers)
{
    // direction is handed on as given; it is not normalised here.
    return Physics::SphereCast(GetWorldSpaceCenter(sphere) + offset, GetScaledRadius(sphere), direction, hit,
                               maxDistance, layerMask, triggers);
}

bool ColliderExtensions::Cast(const CapsuleCollider& capsule, const Vector3& offset, const Vector3& direction,
                              RaycastHit& hit, float maxDistance, int layerMask, Triggers triggers)
{
    // Overlap builds its capsule in the same way, so with equal offsets the sweep starts from the
    // very volume that Overlap tests.
    CapsuleShape shape = CapsuleOf(capsule, offset);
    return Physics::CapsuleCast(shape.point0, shape.point1, shape.radius, direction, hit, maxDistance,
                                layerMask, triggers);
}

bool ColliderExtensions::Cast(const CharacterController& controller, const Vector3& offset,
                              const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                              Triggers triggers)
{
    CapsuleShape shape = CapsuleOf(controller, offset);
    return Physics::CapsuleCast(shape.point0, shape.point1, shape.radius, direction, hit, maxDistance,
                                layerMask, triggers);
}

// Sweeps to every hit

std::optional<ColliderExtensions::Hits>
ColliderExtensions::CastAll(const Collider& collider, const Vector3& offset, const Vector3& direction,
                            float maxDistance, int layerMask, Triggers triggers)
{
    auto found = Dispatch(collider, [&](const auto& kind)
                          { return CastAll(kind, offset, direction, maxDistance, layerMask, triggers); });
    // The caller can tell an unsupported collider from a sweep without hits, because only the
    // first gives an empty optional.
    if (!found)
        WarnUnsupported(collider, "\nReturning NULL.");
    return found;
}

ColliderExtensions::Hits ColliderExtensions::CastAll(const BoxCollider& box, const Vector3& offset,
                                                     const Vector3& direction, float maxDistance,
                                                     int layerMask, Triggers triggers)
{
    // The hits come back as the return value, so the rotation follows directly after direction,
    // where BoxCast has hit in between.
    return Physics::BoxCastAll(GetWorldSpaceCenter(box) + offset, GetHalfExtents(box), direction,
                               box.GetTransform()->Rotation(), maxDistance, layerMask, triggers);
}

ColliderExtensions::Hits ColliderExtensions::CastAll(const SphereCollider& sphere, const Vector3& offset,
                                                     const Vector3& direction, float maxDistance,
                                                     int layerMask, Triggers triggers)
{
    return Physics::SphereCastAll(GetWorldSpaceCenter(sphere) + offset, GetScaledRadius(sphere), direction,
                                  maxDistance, layerMask, triggers);
}

ColliderExtensions::Hits ColliderExtensions::CastAll(const CapsuleCollider& capsule, const Vector3& offset,
                                                     const Vector3& direction, float maxDistance,
                                                     int layerMask, Triggers triggers)
{
    CapsuleShape shape = CapsuleOf(capsule, offset);
    return Physics::CapsuleCastAll(shape.point0, shape.point1, shape.radius, direction, maxDistance,
                                   layerMask, triggers);
}

ColliderExtensions::Hits ColliderExtensions::CastAll(const CharacterController& controller,
                                                     const Vector3& offset, const Vector3& direction,
                                                     float maxDistance, int layerMask, Triggers triggers)
{
    // The end points and radius are worked out once, before the sweep, and describe the controller
    // at its start.
    CapsuleShape shape = CapsuleOf(controller, offset);
    return Physics::CapsuleCastAll(shape.point0, shape.point1, shape.radius, direction, maxDistance,
                                   layerMask, triggers);
}

// Sweeps into the caller's array

int ColliderExtensions::CastNonAlloc(const Collider& collider, const Vector3& offset,
                                     const Vector3& direction, std::span<RaycastHit> results,
                                     float maxDistance, int layerMask, Triggers triggers)
{
    auto count = Dispatch(
        collider, [&](const auto& kind)
        { return CastNonAlloc(kind, offset, direction, results, maxDistance, layerMask, triggers); });
    // As in OverlapNonAlloc, a count of 0 is a result and only a missing count means an
    // unsupported kind.
    if (count)
        return *count;
    WarnUnsupported(collider, "\nReturning 0.");
    return 0;
}

int ColliderExtensions::CastNonAlloc(const BoxCollider& box, const Vector3& offset, const Vector3& direction,
                                     std::span<RaycastHit> results, float maxDistance, int layerMask,
                                     Triggers triggers)
{
    // results takes the place that hit has in BoxCast; the other arguments keep the same order.
    return Physics::BoxCastNonAlloc(GetWorldSpaceCenter(box) + offset, GetHalfExtents(box), direction,
                                    results, box.GetTransform()->Rotation(), maxDistance, layerMask,
                                    triggers);
}

int ColliderExtensions::CastNonAlloc(const SphereCollider& sphere, const Vector3& offset,
                                     const Vector3& direction, std::span<RaycastHit> results,
                                     float maxDistance, int layerMask, Triggers triggers)
{
    return Physics::SphereCastNonAlloc(GetWorldSpaceCenter(sphere) + offset, GetScaledRadius(sphere),
                                       direction, results, maxDistance, layerMask, triggers);
}

int ColliderExtensions::CastNonAlloc(const CapsuleCollider& capsule, const Vector3& offset,
                                     const Vector3& direction, std::span<RaycastHit> results,
                                     float maxDistance, int layerMask, Triggers triggers)
{
    CapsuleShape shape = CapsuleOf(capsule, offset);
    return Physics::CapsuleCastNonAlloc(shape.point0, shape.point1, shape.radius, direction, results,
                                        maxDistance, layerMask, triggers);
}

int ColliderExtensions::CastNonAlloc(const CharacterController& controller, const Vector3& offset,
                                     const Vector3& direction, std::span<RaycastHit> results,
                                     float maxDistance, int layerMask, Triggers triggers)
{
    // The shape is rebuilt for each query, so a change of the transform or the radius between two
    // calls takes effect at the second.
    CapsuleShape shape = CapsuleOf(controller, offset);
    return Physics::CapsuleCastNonAlloc(shape.point0, shape.point1, shape.radius, direction, results,
                                        maxDistance, layerMask, triggers);
}

// Shape measures

bool ColliderExtensions::IsPrimitive(const Collider* collider)
{
    // The null test must come first, because Dispatch takes a reference. The visitor's value is
    // not used: has_value only tells whether a kind matched, and an unknown kind gives false
    // without a warning.
    return collider && Dispatch(*collider, [](const auto&) { return true; }).has_value();
}

Vector3 ColliderExtensions::GetWorldSpaceCenter(const Collider& collider)
{
    // Center is called on the concrete kind; the generic lambda is compiled once for each kind
    // that Dispatch tries.
    auto center = Dispatch(collider, [](const auto& kind) { return WorldCenter(kind, kind.Center()); });
    if (center)
        return *center;
    WarnUnsupported(collider, "\nReturning bounds center.");
    // The bounds are available from the Collider itself, so this fallback needs no knowledge of
    // the kind.
    return collider.GetBounds().center;
}

Vector3 ColliderExtensions::GetHalfExtents(const BoxCollider& box)
{
    // Size is the full edge length: (2, 4, 6) with scale (1, 0.5, 1) gives half extents (1, 1, 3).
    return Vector3::Scale(box.Size(), box.GetTransform()->LocalScale()) * 0.5f;
}

float ColliderExtensions::GetScaledRadius(const Collider& collider)
{
    // The kinds scale their radius differently: a sphere by the average of the scale, a capsule by
    // the scale along its direction and a controller by y. The last two match the factor in
    // GetActualHeight, on which CastPoints relies; change them together.
    const Vector3& scale = collider.GetTransform()->LocalScale();
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return sphere->Radius() * Helpers::ZemuMath::Average(scale);
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
        return capsule->Radius() * GetMainDirectionScale(*capsule);
    if (const auto* controller = dynamic_cast<const CharacterController*>(&collider))
        return controller->Radius() * scale.y;
    // Boxes end here too: Dispatch supports them, but they have no radius and so no branch above.
    WarnUnsupported(collider, "\nReturning 0.");
    return 0;
}

float ColliderExtensions::GetMainDirectionScale(const CapsuleCollider& capsule)
{
    // Direction serves as an index into the scale, 0 for x, 1 for y and 2 for z. The clamp keeps
    // the index in range, so -1 reads x and 5 reads z.
    return capsule.GetTransform()->LocalScale()[std::clamp(capsule.Direction(), 0, 2)];
}

float ColliderExtensions::GetActualHeight(const CapsuleCollider& capsule)
{
    // A capsule is never shorter than its two caps. Height 1 and radius 1 count as height 2, which
    // makes the end points coincide; height 4 with scale 2 gives 8.
    return GetMainDirectionScale(capsule) * std::max(capsule.Height(), 2 * capsule.Radius());
}

float ColliderExtensions::GetActualHeight(const CharacterController& controller)
{
    // A controller has no direction setting here, so y is used for height and radius alike.
    return controller.GetTransform()->LocalScale().y * std::max(controller.Height(), 2 * controller.Radius());
}

std::pair<Vector3, Vector3> ColliderExtensions::GetCapsuleCastPoints(const CapsuleCollider& capsule)
{
    const Transform& transform = *capsule.GetTransform();
    // The order has to match the index in GetMainDirectionScale, which clamps Direction in the
    // same way; otherwise the axis and its scale would belong to different directions. The first
    // point returned lies on the positive side of the axis.
    const Vector3 axes[] = {transform.Right(), transform.Up(), transform.Forward()};
    return CastPoints(GetWorldSpaceCenter(capsule), axes[std::clamp(capsule.Direction(), 0, 2)],
                      GetActualHeight(capsule), GetScaledRadius(capsule));
}

std::pair<Vector3, Vector3> ColliderExtensions::GetCapsuleCastPoints(const CharacterController& controller)
{
    // Up is the axis that belongs to the y scale used for the controller's height and radius.
    return CastPoints(GetWorldSpaceCenter(controller), controller.GetTransform()->Up(),
                      GetActualHeight(controller), GetScaledRadius(controller));
}

// Setters of one component

void ColliderExtensions::SetCenter(BoxCollider& box, Axis axis, float value)
{
    // Works on a copy of the whole centre and writes it back, so the other two components keep
    // their values. An axis value outside the enum writes the same centre back.
    Vector3 center = box.Center();
    SetComponent(center, axis, value);
    box.SetCenter(center);
}

void ColliderExtensions::SetCenter(SphereCollider& sphere, Axis axis, float value)
{
    Vector3 center = sphere.Center();
    SetComponent(center, axis, value);
    sphere.SetCenter(center);
}

void ColliderExtensions::SetCenter(CapsuleCollider& capsule, Axis axis, float value)
{
    Vector3 center = capsule.Center();
    SetComponent(center, axis, value);
    capsule.SetCenter(center);
}

void ColliderExtensions::SetCenter(CharacterController& controller, Axis axis, float value)
{
    // The value is in the controller's local space, before scale and rotation; WorldCenter applies
    // those when a query runs.
    Vector3 center = controller.Center();
    SetComponent(center, axis, value);
    controller.SetCenter(center);
}

void ColliderExtensions::SetSize(BoxCollider& box, Axis axis, float value)
{
    // The value is the full edge length before scaling, since GetHalfExtents applies the local
    // scale and the half later.
    Vector3 size = box.Size();
    SetComponent(size, axis, value);
    box.SetSize(size);
}

} // namespace Zemu::Extensions
