#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <cstdint>

namespace Zemu::Extensions
{

/// Component look-ups by location, get-or-add, and searches among ancestors and descendants.
struct ComponentExtensions
{
    enum class Location : std::int32_t
    {
        Self = 0,
        Children = 1,
        ChildrenIncludeInactive = 2,
        Parent = 3,
        ParentIncludeInactive = 4,
    };

    /// backingField when it holds a live T; else the T found at placement, stored (null included) and
    /// returned.
    template <class T>
    static T* AssignComponentField(const Engine::Component& comp, Engine::Ref<T>& backingField,
                                   Location placement = Location::Self)
    {
        if (T* cached = backingField.Get())
            return cached;
        switch (placement)
        {
        case Location::Self:
            backingField = comp.GetComponent<T>();
            break;
        case Location::Children:
            backingField = comp.GetComponentInChildren<T>(false);
            break;
        case Location::ChildrenIncludeInactive:
            backingField = comp.GetComponentInChildren<T>(true);
            break;
        case Location::Parent:
            backingField = comp.GetComponentInParent<T>(false);
            break;
        case Location::ParentIncludeInactive:
            backingField = comp.GetComponentInParent<T>(true);
            break;
        }
        return backingField.Get();
    }

    /// The T on comp's scene object, added when missing.
    template <class T>
    static T* GetForcedComponent(const Engine::Component& comp)
    {
        if (T* found = comp.GetComponent<T>())
            return found;
        return comp.GetSceneObject()->template AddComponent<T>();
    }

    /// The T nearest the root among comp's object and its ancestors (inactive ones included), or null.
    template <class T>
    static T* GetLastComponentInParent(const Engine::Component* comp)
    {
        if (!Engine::IsAlive(comp))
            return nullptr;
        T* last = nullptr;
        for (Engine::SceneObject* object = comp->GetSceneObject(); object; object = object->Parent())
            if (T* found = object->GetComponent<T>())
                last = found;
        return last;
    }

    template <class T>
    static bool TryGetComponentInChildren(const Engine::Component& comp, T*& component,
                                          bool includeInactive = false)
    {
        component = comp.GetComponentInChildren<T>(includeInactive);
        return component != nullptr;
    }
    template <class T>
    static bool TryGetComponentInParent(const Engine::Component& comp, T*& component)
    {
        component = comp.GetComponentInParent<T>(false);
        return component != nullptr;
    }
    template <class T>
    static bool TryGetLastComponentInParent(const Engine::Component& comp, T*& component)
    {
        component = GetLastComponentInParent<T>(&comp);
        return component != nullptr;
    }
};

} // namespace Zemu::Extensions
