#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeName.h"
#include "engine/diagnostics/Log.h"
#include "engine/files/DataAsset.h"
#include "engine/reflection/TypeInfo.h"

namespace Zemu
{

/// Base of a data asset class T with one shared instance, found once among the loaded assets. T describes
/// itself with `type.Base<SingletonAsset<T>>()`.
template <class T>
class SingletonAsset : public Engine::DataAsset
{
public:
    using Engine::DataAsset::DataAsset;

    static void Describe(Engine::TypeBuilder<SingletonAsset<T>>& type)
    {
        type.template Base<Engine::DataAsset>();
    }

    /// The first loaded asset of T; after a search that found none, empty without searching again.
    static T* Instance()
    {
        if (!_instance && !_noInstanceFound)
        {
            std::vector<T*> loaded = Engine::Asset::LoadedOfType<T>();
            if (loaded.empty())
            {
                _noInstanceFound = true;
                Engine::Log::Error("There is no instance of SingletonAsset " +
                                   Engine::TypeName::QualifiedOf<T>() + " in the Resources.");
            }
            else
                _instance = loaded.front();
        }
        return _instance.Get();
    }

protected:
    static inline Engine::Ref<T> _instance;
    static inline bool _noInstanceFound = false;
};

} // namespace Zemu
