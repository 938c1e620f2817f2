/*
 * Reads and writes single axes of a transform's position, rotation and scale, lists its children
 * and siblings, and turns it towards a point on the XZ plane. The per-axis calls go through
 * CheckedIndex, so an axis other than X, Y or Z throws before the transform is changed. Per-axis
 * setters read the whole vector, replace one component and write it back. Child and sibling lists
 * are built anew for each query.
 */
#include "framework/core/extensions/TransformExtensions.h"

#include "framework/core/math/ZemuMath.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/text/Format.h"

#include <stdexcept>

namespace Zemu::Extensions
{
namespace
{

using Engine::Transform;
using Engine::Vector3;
using Vector = Zemu::Helpers::ZemuMath::Vector;

/// Below this squared length a direction counts as none.
constexpr float MIN_DIRECTION_SQR_LENGTH = 9.9999994e-11f;

/// The component index of X, Y or Z; any other axis throws.
int CheckedIndex(Axis axis)
{
    if (axis != Axis::X && axis != Axis::Y && axis != Axis::Z)
        throw std::invalid_argument(Engine::Format("Axis {0} is not valid for this operation.", axis));
    // The cast relies on X, Y and Z having the values of the vector's component indices.
    return static_cast<int>(axis);
}

Vector3 WithComponent(Vector3 vector, Axis axis, float value)
{
    vector[CheckedIndex(axis)] = value;
    return vector;
}

std::vector<Transform*> TransformsOf(const std::vector<Engine::SceneObject*>& objects)
{
    std::vector<Transform*> transforms;
    transforms.reserve(objects.size());
    for (Engine::SceneObject* object : objects)
        transforms.push_back(object->GetTransform());
    return transforms;
}

std::vector<Engine::SceneObject*> RootsOf(const Transform& self)
{
    // A transform without a scene object, or an object without a scene, yields an empty list, so
    // callers iterate over nothing.
    Engine::Scene* scene = self.GetSceneObject() ? self.GetSceneObject()->GetScene() : nullptr;
    return scene ? scene->RootObjects() : std::vector<Engine::SceneObject*>();
}

} // namespace

TransformExtensions::SiblingSequence::Iterator TransformExtensions::SiblingSequence::begin() const
{
    // Each call gathers the siblings anew, so a walk keeps its own list even if objects are added
    // or reparented meanwhile. A self that is gone gives an empty list.
    auto siblings = std::make_shared<std::vector<Transform*>>();
    const Transform* self = m_self.Get();
    if (!self)
        return Iterator(siblings);
    const Transform* parent = self->Parent();
    // Without a parent, the scene's root objects are the siblings.
    for (Transform* sibling : parent ? GetChildren(*parent) : TransformsOf(RootsOf(*self)))
        if (m_includeSelf || sibling != self)
            siblings->push_back(sibling);
    return Iterator(siblings);
}

std::vector<Transform*> TransformExtensions::GetChildren(const Transform& transform)
{
    return transform.GetSceneObject() ? TransformsOf(transform.GetSceneObject()->Children())
                                      : std::vector<Transform*>();
}

std::vector<Transform*> TransformExtensions::GetActiveChildren(const Transform& transform)
{
    std::vector<Transform*> active;
    // Tests the child's own flag, so an active child under an inactive parent is still included.
    for (Transform* child : GetChildren(transform))
        if (child->GetSceneObject()->ActiveSelf())
            active.push_back(child);
    return active;
}

int TransformExtensions::GetActiveChildCount(const Transform& transform)
{
    return static_cast<int>(GetActiveChildren(transform).size());
}

TransformExtensions::SiblingSequence TransformExtensions::GetSiblings(const Transform& self, bool includeSelf)
{
    return SiblingSequence(self, includeSelf);
}

Transform* TransformExtensions::FindSibling(const Transform& self, const std::string& name)
{
    if (const Transform* parent = self.Parent())
        return parent->Find(name);
    // A root has no parent to search, so the scene's roots are scanned and the first with this
    // name wins.
    for (Engine::SceneObject* root : RootsOf(self))
        if (root->Name() == name)
            return root->GetTransform();
    return nullptr;
}

float TransformExtensions::GetPosition(const Transform& transform, Axis axis)
{
    return transform.Position()[CheckedIndex(axis)];
}

float TransformExtensions::GetLocalPosition(const Transform& transform, Axis axis)
{
    return transform.LocalPosition()[CheckedIndex(axis)];
}

float TransformExtensions::GetRotation(const Transform& transform, Axis axis)
{
    return transform.EulerAngles()[CheckedIndex(axis)];
}

float TransformExtensions::GetLocalRotation(const Transform& transform, Axis axis)
{
    return transform.LocalEulerAngles()[CheckedIndex(axis)];
}

float TransformExtensions::GetLossyScale(const Transform& transform, Axis axis)
{
    return transform.LossyScale()[CheckedIndex(axis)];
}

float TransformExtensions::GetLocalScale(const Transform& transform, Axis axis)
{
    return transform.LocalScale()[CheckedIndex(axis)];
}

void TransformExtensions::SetPosition(Transform& transform, Axis axis, float value)
{
    transform.SetPosition(WithComponent(transform.Position(), axis, value));
}

void TransformExtensions::SetLocalPosition(Transform& transform, Axis axis, float value)
{
    transform.SetLocalPosition(WithComponent(transform.LocalPosition(), axis, value));
}

void TransformExtensions::SetLocalScale(Transform& transform, Axis axis, float value)
{
    transform.SetLocalScale(WithComponent(transform.LocalScale(), axis, value));
}

void TransformExtensions::SetRotation(Transform& transform, Axis axis, float degrees)
{
    // A quaternion has no separate axes, so the current angles are read, one is replaced and all
    // three are converted back. Later reads may report different angles for the same rotation.
    transform.SetRotation(Engine::Quaternion::Euler(WithComponent(transform.EulerAngles(), axis, degrees)));
}

void TransformExtensions::SetLocalRotation(Transform& transform, Axis axis, float degrees)
{
    transform.SetLocalRotation(
        Engine::Quaternion::Euler(WithComponent(transform.LocalEulerAngles(), axis, degrees)));
}

void TransformExtensions::SetLossyScale(Transform& transform, const Vector3& scale)
{
    const Transform* parent = transform.Parent();
    // World scale is treated as the parent's world scale times the local scale: a wanted 6 under a
    // parent of 2 gives a local 3. Without a parent the two are equal.
    transform.SetLocalScale(parent ? Vector::Divide(scale, parent->LossyScale()) : scale);
}

void TransformExtensions::SetLossyScale(Transform& transform, Axis axis, float value)
{
    // Checked up front because index is used on the parent's scale before WithComponent makes its
    // own check.
    int index = CheckedIndex(axis);
    const Transform* parent = transform.Parent();
    transform.SetLocalScale(
        WithComponent(transform.LocalScale(), axis, parent ? value / parent->LossyScale()[index] : value));
}

void TransformExtensions::RotateTowardsXZ(Transform& transform, const Vector3& targetPosition,
                                          float maxAngleDelta, float& remainingAngle)
{
    Vector3 direction = Vector::DirectionXZ(transform.Position(), targetPosition);
    // With no usable direction, as when the target is at the transform's own position, the
    // rotation stays and the remaining angle is reported as 0.
    if (direction.SqrMagnitude() < MIN_DIRECTION_SQR_LENGTH)
    {
        remainingAngle = 0.0f;
        return;
    }
    Vector3 forward = Vector::RotateTowardsXZ(transform.Forward(), direction, maxAngleDelta, remainingAngle);
    // The rotation is rebuilt from forward alone, so an earlier roll about that axis is not kept.
    transform.SetRotation(Engine::Quaternion::LookRotation(forward));
}

} // namespace Zemu::Extensions
