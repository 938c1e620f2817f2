#include "engine/files/Resources.h"

#include "engine/core/Runtime.h"
#include "engine/diagnostics/Log.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/AssetPath.h"
#include "engine/files/FileSystem.h"
#include "engine/files/TextAsset.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace Engine
{
namespace
{

struct Kind
{
    std::vector<std::string> extensions;
    Resources::Loader loader;
    Resources::Fallback fallback;
};

struct Registry
{
    std::map<std::type_index, Kind> kinds;
    std::map<std::string, std::unique_ptr<Asset>> cache;
    std::map<const Object*, std::string> paths;

    static Registry& Get()
    {
        static Registry registry = []
        {
            Registry made;
            made.kinds.emplace(typeid(TextAsset),
                               Kind{{},
                                    [](const std::string& name, const Bytes& bytes) -> std::unique_ptr<Asset>
                                    { return std::make_unique<TextAsset>(name, bytes); },
                                    nullptr});
            return made;
        }();
        return registry;
    }
};

std::mutex g_kindsMutex;

/// Cached resources are told apart by kind, folder and path, so a changed asset folder loads afresh.
std::string KeyOf(const std::string& path, std::type_index type)
{
    return std::string(type.name()) + "|" + AssetFolders::Resources() + "|" + path;
}

/// The file for path of a kind: the first with a matching extension (any extension for an empty list).
std::optional<std::string> FindFile(const std::string& resolved, const std::vector<std::string>& extensions)
{
    std::filesystem::path base(resolved);
    std::error_code error;
    if (!std::filesystem::is_directory(base.parent_path(), error))
        return std::nullopt;
    std::vector<std::string> candidates;
    for (const auto& entry : std::filesystem::directory_iterator(base.parent_path(), error))
    {
        if (!entry.is_regular_file() || entry.path().stem() != base.filename())
            continue;
        std::string extension = entry.path().extension().string();
        if (extensions.empty() ||
            std::find(extensions.begin(), extensions.end(), extension) != extensions.end())
            candidates.push_back(entry.path().string());
    }
    std::sort(candidates.begin(), candidates.end());
    if (candidates.empty())
        return std::nullopt;
    return candidates.front();
}

struct Located
{
    std::optional<std::string> file;
    std::string error;
};

Located Locate(const std::string& path, std::type_index type)
{
    std::optional<std::string> resolved = AssetPath::Resolve(AssetFolders::Resources(), path);
    if (!resolved)
        return {std::nullopt,
                "Resources: the path '" + path + "' leaves the resources folder and is refused."};
    std::vector<std::string> extensions;
    {
        std::lock_guard lock(g_kindsMutex);
        Registry& registry = Registry::Get();
        auto kind = registry.kinds.find(type);
        if (kind == registry.kinds.end())
            return {std::nullopt,
                    "Resources: no loader knows the kind of resource asked for at '" + path + "'."};
        extensions = kind->second.extensions;
    }
    std::optional<std::string> file = FindFile(*resolved, extensions);
    if (!file)
        return {std::nullopt, "Resources: there is no resource at '" + path + "'."};
    return {file, {}};
}

} // namespace

Asset* Resources::Load(const std::string& path, std::type_index type)
{
    std::string key = KeyOf(path, type);
    if (auto cached = Registry::Get().cache.find(key); cached != Registry::Get().cache.end())
        return cached->second.get();
    Located located = Locate(path, type);
    if (!located.file)
    {
        if (Asset* drawn = FromFallback(path, type))
            return drawn;
        return Finish(key, path, type, nullptr, located.error);
    }
    Result<Bytes> bytes = FileSystem::ReadAllBytes(*located.file);
    if (!bytes)
        return Finish(key, path, type, nullptr, "Resources: " + bytes.Error());
    return Finish(key, path, type, &*bytes, {});
}

void Resources::LoadAsync(const std::string& path, std::type_index type,
                          std::function<void(Asset*)> completion)
{
    Runtime* runtime = Runtime::TryCurrent();
    std::string key = KeyOf(path, type);
    if (!runtime || Registry::Get().cache.count(key))
    {
        Asset* asset = Load(path, type);
        if (completion)
            completion(asset);
        return;
    }
    Located located = Locate(path, type);
    std::shared_ptr<MainThreadQueue> mainThread = runtime->MainThread();
    std::thread(
        [=, completion = std::move(completion)]() mutable
        {
            auto bytes =
                std::make_shared<Result<Bytes>>(located.file ? FileSystem::ReadAllBytes(*located.file)
                                                             : Result<Bytes>::Failure(located.error));
            mainThread->Post(
                [=, completion = std::move(completion)]
                {
                    Asset* asset = nullptr;
                    if (auto cached = Registry::Get().cache.find(key); cached != Registry::Get().cache.end())
                        asset = cached->second.get();
                    if (!asset && !located.file)
                        asset = FromFallback(path, type);
                    if (!asset)
                        asset = Finish(key, path, type, bytes->Ok() ? &**bytes : nullptr,
                                       located.file ? "Resources: " + bytes->Error() : bytes->Error());
                    if (completion)
                        completion(asset);
                });
        })
        .detach();
}

void Resources::UnloadUnusedAssets()
{
    Registry& registry = Registry::Get();
    std::erase_if(registry.cache,
                  [&](const auto& entry)
                  {
                      if (entry.second->Life().use_count() > 1)
                          return false;
                      registry.paths.erase(entry.second.get());
                      return true;
                  });
}

std::optional<std::string> Resources::PathOf(const Object* asset)
{
    const auto& paths = Registry::Get().paths;
    auto found = paths.find(asset);
    return found == paths.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::size_t Resources::LoadedCount()
{
    return Registry::Get().cache.size();
}

void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader)
{
    std::lock_guard lock(g_kindsMutex);
    Kind& kind = Registry::Get().kinds[type];
    kind.extensions = std::move(extensions);
    kind.loader = std::move(loader);
}

void Resources::RegisterFallback(std::type_index type, Fallback fallback)
{
    std::lock_guard lock(g_kindsMutex);
    Registry::Get().kinds[type].fallback = std::move(fallback);
}

Asset* Resources::FromFallback(const std::string& path, std::type_index type)
{
    Fallback fallback;
    {
        std::lock_guard lock(g_kindsMutex);
        auto kind = Registry::Get().kinds.find(type);
        if (kind != Registry::Get().kinds.end())
            fallback = kind->second.fallback;
    }
    return fallback ? fallback(path) : nullptr;
}

Asset* Resources::Finish(const std::string& key, const std::string& name, std::type_index type,
                         const Bytes* bytes, const std::string& error)
{
    if (!bytes)
    {
        Log::Error(error);
        return nullptr;
    }
    Loader loader;
    {
        std::lock_guard lock(g_kindsMutex);
        loader = Registry::Get().kinds.at(type).loader;
    }
    std::unique_ptr<Asset> asset = loader(name, *bytes);
    if (!asset)
    {
        Log::Error("Resources: the resource at '" + name + "' could not be read as the kind asked for.");
        return nullptr;
    }
    Asset* raw = asset.get();
    Registry::Get().paths[raw] = name;
    Registry::Get().cache[key] = std::move(asset);
    return raw;
}

} // namespace Engine
