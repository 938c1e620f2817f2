#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ContactPoint2D.h"

#include <vector>

namespace Engine
{

class Collider2D;
class Rigidbody2D;
class SceneObject;
class Transform;

/// A contact between two solid 2D colliders as one of the two sides receives it. "collider" and
/// "rigidbody" name the other side; "otherCollider" and "otherRigidbody" the receiver's own side.
/// Destroyed objects read as null.
class Collision2D
{
public:
    /// The other side's collider and body (null for a static collider).
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;
    /// The receiver's own collider and body.
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> otherRigidbody;
    /// Velocity of the other body relative to the receiver's; taken before the solver ran for an enter.
    Vector2 relativeVelocity;
    /// Empty for an exit.
    std::vector<ContactPoint2D> contacts;

    /// The other side's scene object, or null.
    SceneObject* GetSceneObject() const;
    Transform* GetTransform() const;
    int ContactCount() const { return static_cast<int>(contacts.size()); }
    /// index must lie in 0 .. ContactCount() - 1.
    const ContactPoint2D& GetContact(int index) const;
};

} // namespace Engine
