#pragma once

#include "engine/base/Ref.h"
#include "engine/physics/ContactPoint.h"

#include <vector>

namespace Engine
{

class Collider;
class SceneObject;
class Transform;

/// A contact between two solid 3D colliders as one of the two sides receives it: "collider" names the
/// other side, "otherCollider" the receiver's own. Destroyed objects read as null.
class Collision
{
public:
    Ref<Collider> collider;
    Ref<Collider> otherCollider;
    /// One point while they overlap; empty for an exit.
    std::vector<ContactPoint> contacts;

    /// The other side's scene object, or null.
    SceneObject* GetSceneObject() const;
    Transform* GetTransform() const;
    int ContactCount() const { return static_cast<int>(contacts.size()); }
    /// index must lie in 0 .. ContactCount() - 1.
    const ContactPoint& GetContact(int index) const;
};

} // namespace Engine
