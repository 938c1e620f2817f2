#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>

namespace Engine
{

/// In which frame a translation or rotation is given.
enum class Space
{
    World,
    Self,
};

/// The pose of a scene object: local position, rotation and scale against its parent's transform.
class Transform : public Component
{
public:
    Transform() = default;

    static void Describe(TypeBuilder<Transform>& type);

    // Local pose
    const Vector3& LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    const Vector3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& scale);
    /// Degrees, each in [0, 360).
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    // World pose
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    /// The product of the scales up to the root (exact without rotated, non-uniform parents).
    Vector3 LossyScale() const;
    Vector3 Right() const;
    Vector3 Up() const;
    Vector3 Forward() const;
    /// Sets the position and rotation in one call.
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // Moving
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    /// Turns by Euler angles (degrees) about the object's own axes or the world's.
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    /// Turns the forward axis to target, keeping up as close to worldUp as it can.
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::Up());

    // Conversions
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    /// Rotation only.
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    /// Rotation and scale, no translation.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    // Hierarchy (forwarded to the scene object)
    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(const std::string& path) const;
    Transform* Root() const;
    bool IsChildOf(const Transform* ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Change tracking
    /// Set whenever the pose of this transform or an ancestor changes; the reader clears it.
    bool HasChanged() const { return m_hasChanged; }
    void SetHasChanged(bool changed) { m_hasChanged = changed; }
    /// Marks this transform and every descendant changed (after a change of parent).
    void MarkHierarchyChanged() { MarkChanged(); }

protected:
    /// Called after any change of the local pose; derived transforms react to it.
    virtual void OnPoseChanged();

private:
    void MarkChanged();
    /// A world position and rotation as the parent sees them.
    Vector3 LocalPositionOf(const Vector3& position) const;
    Quaternion LocalRotationOf(const Quaternion& rotation) const;

    Vector3 m_localPosition = Vector3::Zero();
    Quaternion m_localRotation = Quaternion::Identity();
    Vector3 m_localScale = Vector3::One();
    bool m_hasChanged = true;
};

} // namespace Engine
