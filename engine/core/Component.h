#pragma once

#include "engine/base/Object.h"

#include <string>
#include <vector>

namespace Engine
{

class SceneObject;
class Transform;
class TypeInfo;
template <class T>
class TypeBuilder;

/// Base of everything attached to a scene object. The scene object owns its components.
class Component : public Object
{
public:
    Component();
    ~Component() override;

    static void Describe(TypeBuilder<Component>& type);

    // Where it sits
    SceneObject* GetSceneObject() const { return m_sceneObject; }
    Transform* GetTransform() const;
    /// A component's name is its scene object's name.
    const std::string& Name() const override;
    void SetName(std::string name) override;
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;
    /// The described type of the concrete class (bare, undescribed classes get a plain entry).
    const TypeInfo& GetTypeInfo() const;

    // Look-ups on the scene object (see SceneObject)
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

protected:
    bool CanDestroy() const override;
    void OnDestroyRequested() override;
    void OnDestroyLater(float delaySeconds) override;
    void OnDestroyNow() override;

private:
    friend class SceneObject;
    friend class Lifecycle;

    SceneObject* m_sceneObject = nullptr;
    const TypeInfo* m_typeInfo = nullptr;
};

} // namespace Engine

// The look-up templates above are defined with the scene object.
#include "engine/core/SceneObject.h"
