#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

namespace Zemu
{

/// The older singleton base: one published instance; a second one destroys its scene object.
template <class T>
class SingletonBehaviour : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<SingletonBehaviour<T>>& type)
    {
        type.template Base<Engine::Behaviour>();
    }

    static inline Engine::Ref<T> Instance;

    /// False (and obj's scene object destroyed) when another live instance exists; else publishes obj.
    static bool SetInstance(T* obj)
    {
        if (Instance && Instance.Get() != obj)
        {
            if (obj)
                Engine::Object::Destroy(obj->GetSceneObject());
            return false;
        }
        Instance = obj;
        return true;
    }
};

} // namespace Zemu
