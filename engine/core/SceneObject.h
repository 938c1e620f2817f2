#pragma once

#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/reflection/TypeInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class Scene;
class Transform;

/// A node of a scene: a transform, a tag, a layer, an active flag, ordered children and ordered components.
/// Scenes own their root objects, objects own their children and components.
class SceneObject : public Object
{
public:
    /// Prefer Create, which places the object in a scene.
    explicit SceneObject(std::string name = "SceneObject");
    ~SceneObject() override;

    /// A new active object at the root of the scene being loaded or else the active scene, or under parent.
    static SceneObject* Create(std::string name = "SceneObject", SceneObject* parent = nullptr);

    /// Listeners set in scene data may call SetActive.
    static void Describe(TypeBuilder<SceneObject>& type);

    // Identity
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    Scene* GetScene() const;
    Transform* GetTransform() const { return m_transform; }
    /// Marked as never moving (what mesh combining takes); false by default.
    bool IsStatic() const { return m_isStatic; }
    void SetStatic(bool isStatic) { m_isStatic = isStatic; }

    // Active state
    bool ActiveSelf() const { return m_activeSelf; }
    /// Active itself and every ancestor active.
    bool ActiveInHierarchy() const;
    /// False for objects outside every scene (templates): their components get no engine callbacks.
    bool IsInScene() const { return GetScene() != nullptr; }
    void SetActive(bool active);

    // Hierarchy
    SceneObject* Parent() const { return m_parent; }
    /// Moves the object under parent (null: to the root of its scene), at the end of the children.
    /// worldPositionStays keeps its world pose.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    /// Live children in order.
    std::vector<SceneObject*> Children() const;
    /// Calls visit on each live child in order without copying the list; visit must not add or remove
    /// children.
    template <class Visit>
    void ForEachChild(Visit&& visit) const;
    int ChildCount() const;
    SceneObject* Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// The descendant at a slash-separated path of names ("Board/Tiles"), or null.
    SceneObject* Find(const std::string& path) const;
    bool IsChildOf(const SceneObject* ancestor) const;
    SceneObject* Root();

    // Components
    template <class T>
    T* AddComponent();
    /// Adds a component of a described type; null when refused (one copy only, not creatable).
    Component* AddComponent(const TypeInfo& type);
    /// Live components in order (the transform first).
    std::vector<Component*> Components() const;
    /// Grows whenever a component is added to or freed from any object, so a cache of components can tell
    /// it may be stale.
    static unsigned ComponentChanges() { return s_componentChanges; }
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& component) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// Depth first: this object's components in order, then each child's subtree in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object, then its parent and so on up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // Scene-wide search
    /// The first active object of that name in the loaded scenes, or null.
    static SceneObject* FindByName(const std::string& name);
    static SceneObject* FindWithTag(const std::string& tag);
    static std::vector<SceneObject*> FindObjectsWithTag(const std::string& tag);

    /// Walks this object and its descendants depth first; visit returns false to skip a subtree.
    template <class Visit>
    void Walk(Visit&& visit, bool includeInactive = true);

    /// Replaces the plain transform by one of type T (a rect transform) keeping the local pose.
    template <class T>
    T* ReplaceTransform();

protected:
    void OnDestroyRequested() override;
    void OnDestroyLater(float delaySeconds) override;
    void OnDestroyNow() override;

private:
    friend class Scene;
    friend class Component;
    friend class SceneManager;
    friend class Lifecycle;
    friend class InstantiationAccess;
    friend class SceneFileBuilder;
    friend class Runtime;

    Component* Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    void ReplaceTransformWith(std::unique_ptr<Transform> transform);
    std::unique_ptr<SceneObject> Detach();
    void AdoptChild(std::unique_ptr<SceneObject> child, int index);
    void MarkTreeDead();
    /// Frees a dead component this object owns.
    void RemoveComponent(Component* component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_isStatic = false;
    bool m_activeSelf = true;
    SceneObject* m_parent = nullptr;
    Scene* m_scene = nullptr;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    static inline unsigned s_componentChanges = 0;
};

// ---- templates ----

template <class T>
T* SceneObject::AddComponent()
{
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(AddComponent(TypeInfo::Of<T>()));
}

template <class T>
T* SceneObject::GetComponent() const
{
    for (const auto& component : m_components)
        if (component->IsAlive())
            if (T* typed = dynamic_cast<T*>(component.get()))
                return typed;
    return nullptr;
}

template <class T>
bool SceneObject::TryGetComponent(T*& component) const
{
    component = GetComponent<T>();
    return component != nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& component : m_components)
        if (component->IsAlive())
            if (T* typed = dynamic_cast<T*>(component.get()))
                found.push_back(typed);
    return found;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const
{
    if (!IsAlive() || (!includeInactive && !ActiveInHierarchy()))
        return;
    for (const auto& component : m_components)
        if (component->IsAlive())
            if (T* typed = dynamic_cast<T*>(component.get()))
            {
                out.push_back(typed);
                if (firstOnly)
                    return;
            }
    for (const auto& child : m_children)
    {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty())
            return;
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const
{
    for (const SceneObject* object = this; object; object = object->m_parent)
        if (includeInactive || object->ActiveInHierarchy())
            if (T* found = object->GetComponent<T>())
                return found;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const
{
    std::vector<T*> found;
    for (const SceneObject* object = this; object; object = object->m_parent)
        if (includeInactive || object->ActiveInHierarchy())
            for (T* component : object->GetComponents<T>())
                found.push_back(component);
    return found;
}

template <class Visit>
void SceneObject::ForEachChild(Visit&& visit) const
{
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (SceneObject* child = m_children[i].get(); child->IsAlive())
            visit(*child);
}

template <class Visit>
void SceneObject::Walk(Visit&& visit, bool includeInactive)
{
    if (!IsAlive() || (!includeInactive && !m_activeSelf))
        return;
    if (!visit(*this))
        return;
    for (SceneObject* child : Children())
        child->Walk(visit, includeInactive);
}

template <class T>
T* SceneObject::ReplaceTransform()
{
    auto transform = std::make_unique<T>();
    T* raw = transform.get();
    ReplaceTransformWith(std::move(transform));
    return raw;
}

template <class T>
T* Component::GetComponent() const
{
    return m_sceneObject ? m_sceneObject->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const
{
    return m_sceneObject ? m_sceneObject->GetComponents<T>() : std::vector<T*>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return m_sceneObject ? m_sceneObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return m_sceneObject ? m_sceneObject->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const
{
    return m_sceneObject ? m_sceneObject->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const
{
    return m_sceneObject ? m_sceneObject->GetComponentsInParent<T>(includeInactive) : std::vector<T*>();
}

} // namespace Engine
