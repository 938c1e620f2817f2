#pragma once

#include "engine/core/Asset.h"
#include "engine/crypto/Bytes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine
{

/// Resources packed with the game, loaded by path inside the resources folder without the file extension
/// ("Levels/Part_01/Level_001"). A loaded resource stays cached until nothing refers to it any more and
/// UnloadUnusedAssets runs. A path that leaves the folder is refused with an error.
/// A kind's loader also serves the classes described as derived from it (data assets): asking for such a
/// class at a path gives the one shared resource there when it is of that class.
/// The cache and the registered kinds are process-wide: assets are shared by every runtime, as the
/// objects that refer to them may outlive one.
class Resources
{
public:
    /// Makes an asset of type T from a file's bytes; null when the bytes are no such asset.
    using Loader = std::function<std::unique_ptr<Asset>(const std::string& name, const Bytes& bytes)>;

    // Loading
    /// The resource at path as a T, loaded now; null (with an error logged) when it is missing or refused.
    template <class T>
    static T* Load(const std::string& path)
    {
        return dynamic_cast<T*>(Load(path, typeid(T)));
    }
    /// Asking for Asset itself gives the resource at path of whichever kind reads its file.
    static Asset* Load(const std::string& path, std::type_index type);
    /// Load for a resource that may be absent: null without an error when nothing is at path (no file
    /// and no drawn stand-in); other faults are logged as Load logs them.
    template <class T>
    static T* TryLoad(const std::string& path)
    {
        return dynamic_cast<T*>(TryLoad(path, typeid(T)));
    }
    static Asset* TryLoad(const std::string& path, std::type_index type);
    /// Every resource of type T in folder and the folders below it ("" for all), in the order of their
    /// paths; files of the kind that hold another class are left out.
    template <class T>
    static std::vector<T*> LoadAll(const std::string& folder)
    {
        std::vector<T*> typed;
        for (Asset* asset : LoadAll(folder, typeid(T)))
            if (T* found = dynamic_cast<T*>(asset))
                typed.push_back(found);
        return typed;
    }
    static std::vector<Asset*> LoadAll(const std::string& folder, std::type_index type);
    /// The resource paths of every file in folder and the folders below it ("" for all), sorted, each once.
    static std::vector<std::string> List(const std::string& folder);
    /// Reads the file on a background thread; completion gets the asset (or null) on the main thread.
    template <class T>
    static void LoadAsync(const std::string& path, std::function<void(T*)> completion)
    {
        LoadAsync(path, typeid(T),
                  [completion = std::move(completion)](Asset* asset)
                  {
                      if (completion)
                          completion(dynamic_cast<T*>(asset));
                  });
    }
    static void LoadAsync(const std::string& path, std::type_index type,
                          std::function<void(Asset*)> completion);
    /// Frees every cached resource that no Ref names any more.
    static void UnloadUnusedAssets();
    /// The number of cached resources.
    static std::size_t LoadedCount();
    /// The path a cached resource was loaded from (or a fallback's asset was made for), or none for an
    /// object that is neither.
    static std::optional<std::string> PathOf(const Object* asset);

    // Kinds of resources
    /// Files with one of extensions (".json") become T through loader. TextAsset reads every file.
    static void RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);
    /// Asked for a resource of type when no file holds it (pictures drawn in code); it returns the asset or
    /// null. The asset stays owned by whoever made it.
    using Fallback = std::function<Asset*(const std::string& path)>;
    static void RegisterFallback(std::type_index type, Fallback fallback);

private:
    /// The resource at path of a registered kind, from the cache, a file or the kind's fallback.
    static Asset* LoadKind(const std::string& path, std::type_index kind);
    static Asset* FromFallback(const std::string& path, std::type_index type);
    static Asset* Finish(const std::string& key, const std::string& name, std::type_index type,
                         const Bytes* bytes, const std::string& error);
};

} // namespace Engine
