/*
 * Keeps a pose relative to the parent and works out world values on demand by recursing up the
 * parents, with no cache to go stale. World setters first convert their input into the parent's
 * frame and then store it as a local value. Changes made through the setters end in MarkChanged,
 * which flags the whole live subtree, since the world pose of descendants moves too. Hierarchy
 * calls are passed to the owning scene object and give null, 0 or false without one.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

namespace Engine
{
namespace
{

// A zero divisor gives 0 instead of infinity or NaN, so inverse conversions stay finite on an axis
// scaled to zero: 6 by 2 gives 3, 6 by 0 gives 0.
float SafeDivide(float value, float by)
{
    return by == 0 ? 0 : value / by;
}

Vector3 InverseScale(const Vector3& value, const Vector3& scale)
{
    return {SafeDivide(value.x, scale.x), SafeDivide(value.y, scale.y), SafeDivide(value.z, scale.z)};
}

} // namespace

// Only the local pose is described, because world values follow from the parents. One copy per
// object matches the single transform pointer the scene object holds.
void Transform::Describe(TypeBuilder<Transform>& type)
{
    type.Base<Component>()
        .DisallowMultiple()
        .Field("localPosition", &Transform::m_localPosition)
        .Field("localRotation", &Transform::m_localRotation)
        .Field("localScale", &Transform::m_localScale);
}

void Transform::SetLocalPosition(const Vector3& position)
{
    m_localPosition = position;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation)
{
    // Normalizing keeps rounding errors from building up when turns are multiplied onto the stored
    // rotation again and again.
    m_localRotation = rotation.Normalized();
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& scale)
{
    m_localScale = scale;
    MarkChanged();
}

Vector3 Transform::LocalEulerAngles() const
{
    return m_localRotation.EulerAngles();
}

void Transform::SetLocalEulerAngles(const Vector3& degrees)
{
    SetLocalRotation(Quaternion::Euler(degrees));
}

Vector3 Transform::Position() const
{
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& position)
{
    SetLocalPosition(LocalPositionOf(position));
}

// The parent's rotation goes on the left because the local one is applied first. The order
// matters: quaternion products do not commute.
Quaternion Transform::Rotation() const
{
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const Quaternion& rotation)
{
    SetLocalRotation(LocalRotationOf(rotation));
}

Vector3 Transform::EulerAngles() const
{
    return Rotation().EulerAngles();
}

void Transform::SetEulerAngles(const Vector3& degrees)
{
    SetRotation(Quaternion::Euler(degrees));
}

// Multiplies axis by axis: a parent scale of (2, 2, 2) and a local scale of (1, 3, 1) give (2, 6,
// 2).
Vector3 Transform::LossyScale() const
{
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), m_localScale) : m_localScale;
}

Vector3 Transform::Right() const
{
    return Rotation() * Vector3::Right();
}

Vector3 Transform::Up() const
{
    return Rotation() * Vector3::Up();
}

Vector3 Transform::Forward() const
{
    return Rotation() * Vector3::Forward();
}

// Writes both members directly so that the subtree is marked, and OnPoseChanged runs, once instead
// of twice. This bypasses SetLocalRotation, so the rotation is normalized here.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation)
{
    m_localPosition = LocalPositionOf(position);
    m_localRotation = LocalRotationOf(rotation).Normalized();
    MarkChanged();
}

// In Self space the translation is rotated but not scaled, so its length is in world units even
// under a scaled parent.
void Transform::Translate(const Vector3& translation, Space relativeTo)
{
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo)
{
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(m_localRotation * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo)
{
    // A Self axis is brought into world space first, so one left multiplication serves both cases.
    Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
    SetRotation(Quaternion::AngleAxis(degrees, worldAxis) * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees)
{
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Swings the offset from the pivot: half a turn about up around (1, 0, 0) takes (3, 0, 0) to
    // (-1, 0, 0), as the offset 2 becomes -2.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp)
{
    Vector3 forward = target - Position();
    // A target at the object's own position gives no direction, so the rotation is left as it is.
    if (forward.SqrMagnitude() == 0)
        return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

// Applies scale, then rotation, then translation, and hands the result to the parent. With
// position (1, 0, 0), scale 2 and no rotation, (3, 0, 0) becomes (7, 0, 0).
Vector3 Transform::TransformPoint(const Vector3& point) const
{
    Vector3 inParent = m_localPosition + m_localRotation * Vector3::Scale(m_localScale, point);
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const
{
    const Transform* parent = Parent();
    Vector3 inParent = parent ? parent->InverseTransformPoint(point) : point;
    return InverseScale(Quaternion::Inverse(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const
{
    return Rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const
{
    return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const
{
    Vector3 inParent = m_localRotation * Vector3::Scale(m_localScale, vector);
    const Transform* parent = Parent();
    return parent ? parent->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const
{
    const Transform* parent = Parent();
    Vector3 inParent = parent ? parent->InverseTransformVector(vector) : vector;
    return InverseScale(Quaternion::Inverse(m_localRotation) * inParent, m_localScale);
}

Transform* Transform::Parent() const
{
    SceneObject* object = GetSceneObject();
    return object && object->Parent() ? object->Parent()->GetTransform() : nullptr;
}

// A null parent moves the object to the root of its scene.
void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (SceneObject* object = GetSceneObject())
        object->SetParent(parent ? parent->GetSceneObject() : nullptr, worldPositionStays);
}

int Transform::ChildCount() const
{
    return GetSceneObject() ? GetSceneObject()->ChildCount() : 0;
}

Transform* Transform::GetChild(int index) const
{
    SceneObject* child = GetSceneObject() ? GetSceneObject()->Child(index) : nullptr;
    return child ? child->GetTransform() : nullptr;
}

Transform* Transform::Find(const std::string& path) const
{
    SceneObject* found = GetSceneObject() ? GetSceneObject()->Find(path) : nullptr;
    return found ? found->GetTransform() : nullptr;
}

Transform* Transform::Root() const
{
    return GetSceneObject() ? GetSceneObject()->Root()->GetTransform() : nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const
{
    return ancestor && GetSceneObject() && GetSceneObject()->IsChildOf(ancestor->GetSceneObject());
}

int Transform::SiblingIndex() const
{
    return GetSceneObject() ? GetSceneObject()->SiblingIndex() : 0;
}

void Transform::SetSiblingIndex(int index)
{
    if (SceneObject* object = GetSceneObject())
        object->SetSiblingIndex(index);
}

void Transform::OnPoseChanged() {}

Vector3 Transform::LocalPositionOf(const Vector3& position) const
{
    const Transform* parent = Parent();
    return parent ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::LocalRotationOf(const Quaternion& rotation) const
{
    const Transform* parent = Parent();
    return parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
}

// Runs even when the new value equals the old one, and calls OnPoseChanged on descendants although
// their local pose is unchanged. The flag is set first, so an override already sees it. Children
// are visited without copying the list, so an override must not add or remove siblings. Each live
// child needs a transform, and the cost grows with the subtree.
void Transform::MarkChanged()
{
    m_hasChanged = true;
    OnPoseChanged();
    if (SceneObject* object = GetSceneObject())
        object->ForEachChild([](SceneObject& child) { child.GetTransform()->MarkChanged(); });
}

} // namespace Engine
