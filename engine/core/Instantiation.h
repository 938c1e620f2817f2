#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine
{

/// Copies of template objects: every scene object, component and stored field of a subtree.
/// References inside the subtree point to the copies; references outside stay as they were.
/// The copies' creation and enabling handlers run inside the call.
class Instantiation
{
public:
    /// A copy named original's name + "(Clone)" under parent (null: the root of the creation scene),
    /// keeping original's local pose.
    static SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    /// The same, placed at a world position and rotation.
    static SceneObject* Instantiate(const SceneObject& original, const Vector3& position,
                                    const Quaternion& rotation, SceneObject* parent = nullptr);
    /// Copies original's scene object and returns the copy's matching component.
    template <class T>
    static T* Instantiate(const T& original, SceneObject* parent = nullptr);

private:
    static Component* InstantiateComponent(const Component& original, SceneObject* parent);
};

template <class T>
T* Instantiation::Instantiate(const T& original, SceneObject* parent)
{
    return static_cast<T*>(InstantiateComponent(original, parent));
}

/// Shorthand for Instantiation::Instantiate.
template <class... Args>
auto Instantiate(Args&&... args)
{
    return Instantiation::Instantiate(std::forward<Args>(args)...);
}

} // namespace Engine
