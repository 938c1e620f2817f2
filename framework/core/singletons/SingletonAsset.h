#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/TypeName.h"

namespace Zemu
{

/// Base of a data asset class T with one shared instance, found once among the loaded assets.
template <class T>
class SingletonAsset : public Engine::Asset
{
public:
    using Engine::Asset::Asset;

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
