#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Asset.h"

#include <memory>
#include <string>
#include <typeindex>

namespace Engine
{

/// A background load of one packed resource (Resources::LoadAsync) that can be asked whether it is done
/// and what it gave. While a request is held its resource stays loaded. An empty request names no load.
class ResourceRequest
{
public:
    ResourceRequest() = default;

    /// Starts loading the resource of type at path; a resource already loaded is done at once.
    static ResourceRequest Start(const std::string& path, std::type_index type);
    template <class T>
    static ResourceRequest Start(const std::string& path)
    {
        return Start(path, typeid(T));
    }

    /// True when a load was started.
    explicit operator bool() const { return m_state != nullptr; }
    /// True once the load has finished, whether or not it found the resource.
    bool IsDone() const { return m_state && m_state->done; }
    /// The loaded resource; null until the load is done, or when the resource is missing.
    Asset* GetAsset() const { return m_state ? m_state->asset.Get() : nullptr; }
    template <class T>
    T* GetAsset() const
    {
        return dynamic_cast<T*>(GetAsset());
    }
    /// The path asked for (empty for an empty request).
    std::string Path() const { return m_state ? m_state->path : std::string(); }

private:
    struct State
    {
        std::string path;
        bool done = false;
        Ref<Asset> asset;
    };

    std::shared_ptr<State> m_state;
};

} // namespace Engine
