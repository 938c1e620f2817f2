#include "engine/files/Resources.h"

#include "engine/core/Runtime.h"
#include "engine/diagnostics/Log.h"
#include "engine/files/AssetFolders.h"
#include "engine/core/WorkerPool.h"
#include "engine/files/AssetPath.h"
#include "engine/files/FileSystem.h"
#include "engine/files/TextAsset.h"
#include "engine/reflection/TypeInfo.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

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
    /// Assets fallbacks made, by the path that gives them again (they stay their makers' and may go).
    struct Drawn
    {
        std::weak_ptr<Detail::ObjectLife> life;
        std::string path;
    };
    std::map<const Object*, Drawn> drawn;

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
/// Keys of the resources whose loaders run now (main thread), so a resource that refers to itself fails.
std::set<std::string> g_loading;

/// The registered kind that loads type: its own, else that of its nearest described base.
std::optional<std::type_index> KindOf(std::type_index type)
{
    std::lock_guard lock(g_kindsMutex);
    const auto& kinds = Registry::Get().kinds;
    if (kinds.count(type))
        return type;
    const TypeInfo* info = TypeInfo::Find(type);
    for (info = info ? info->Base() : nullptr; info; info = info->Base())
        if (kinds.count(info->Id()))
            return info->Id();
    return std::nullopt;
}

std::string NoKindError(const std::string& path)
{
    return "Resources: no loader knows the kind of resource asked for at '" + path + "'.";
}

/// True when asset is a type or derives from it through described bases; every asset is an Asset.
bool IsOfType(const Asset& asset, std::type_index type)
{
    if (type == typeid(Asset))
        return true;
    if (std::type_index(typeid(asset)) == type)
        return true;
    const TypeInfo* actual = TypeInfo::Find(typeid(asset));
    const TypeInfo* wanted = TypeInfo::Find(type);
    return actual && wanted && actual->IsSubclassOf(*wanted);
}

/// asset when it is a type (or no asset), else null with an error: a kind's file may hold a derived class.
Asset* OfType(Asset* asset, const std::string& path, std::type_index type)
{
    if (!asset || IsOfType(*asset, type))
        return asset;
    Log::Error("Resources: the resource at '" + path + "' is a '" + TypeName::Of(typeid(*asset)) +
               "', not a '" + TypeName::Of(type) + "'.");
    return nullptr;
}

/// Resource paths (without extension, '/' between parts) of the files below folder whose extension is
/// one of extensions (any for an empty list), sorted.
std::vector<std::string> ListFiles(const std::string& folder, const std::vector<std::string>& extensions)
{
    std::string root = AssetFolders::Resources();
    std::optional<std::string> resolved = folder.empty() ? root : AssetPath::Resolve(root, folder);
    if (!resolved)
    {
        Log::Error("Resources: the folder '" + folder + "' leaves the resources folder and is refused.");
        return {};
    }
    std::set<std::string> paths;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(*resolved, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    {
        const std::filesystem::path& file = it->path();
        if (!it->is_regular_file() || file.filename().string().starts_with("."))
            continue;
        std::string extension = file.extension().string();
        if (!extensions.empty() &&
            std::find(extensions.begin(), extensions.end(), extension) == extensions.end())
            continue;
        std::filesystem::path relative = file.lexically_relative(root);
        paths.insert(relative.replace_extension().generic_string());
    }
    return {paths.begin(), paths.end()};
}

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
    /// No file is there (rather than a refused path or an unknown kind).
    bool missing = false;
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
            return {std::nullopt, NoKindError(path)};
        extensions = kind->second.extensions;
    }
    std::optional<std::string> file = FindFile(*resolved, extensions);
    if (!file)
        return {std::nullopt, "Resources: there is no resource at '" + path + "'.", true};
    return {file, {}};
}

/// The kind that reads the file at path: the kind naming its extension, else the one that reads every file.
std::optional<std::type_index> KindAt(const std::string& path)
{
    std::optional<std::string> resolved = AssetPath::Resolve(AssetFolders::Resources(), path);
    std::optional<std::string> file = resolved ? FindFile(*resolved, {}) : std::nullopt;
    std::string extension = file ? std::filesystem::path(*file).extension().string() : std::string();
    std::lock_guard lock(g_kindsMutex);
    std::optional<std::type_index> everyFile;
    for (const auto& [type, kind] : Registry::Get().kinds)
    {
        if (kind.extensions.empty())
            everyFile = type;
        else if (file && std::find(kind.extensions.begin(), kind.extensions.end(), extension) !=
                             kind.extensions.end())
            return type;
    }
    return everyFile;
}

} // namespace

Asset* Resources::Load(const std::string& path, std::type_index type)
{
    std::optional<std::type_index> kind = type == typeid(Asset) ? KindAt(path) : KindOf(type);
    if (!kind)
    {
        Log::Error(NoKindError(path));
        return nullptr;
    }
    return OfType(LoadKind(path, *kind), path, type);
}

Asset* Resources::TryLoad(const std::string& path, std::type_index type)
{
    std::optional<std::type_index> kind = KindOf(type);
    if (kind && !Registry::Get().cache.contains(KeyOf(path, *kind)))
    {
        Located located = Locate(path, *kind);
        if (located.missing && !FromFallback(path, *kind))
            return nullptr;
    }
    return Load(path, type);
}

std::vector<std::string> Resources::List(const std::string& folder)
{
    return ListFiles(folder, {});
}

std::vector<Asset*> Resources::LoadAll(const std::string& folder, std::type_index type)
{
    std::optional<std::type_index> kind = KindOf(type);
    if (!kind)
    {
        Log::Error(NoKindError(folder));
        return {};
    }
    std::vector<std::string> extensions;
    {
        std::lock_guard lock(g_kindsMutex);
        extensions = Registry::Get().kinds.at(*kind).extensions;
    }
    std::vector<Asset*> loaded;
    for (const std::string& path : ListFiles(folder, extensions))
        if (Asset* asset = LoadKind(path, *kind); asset && IsOfType(*asset, type))
            loaded.push_back(asset);
    return loaded;
}

Asset* Resources::LoadKind(const std::string& path, std::type_index kind)
{
    std::string key = KeyOf(path, kind);
    if (auto cached = Registry::Get().cache.find(key); cached != Registry::Get().cache.end())
        return cached->second.get();
    Located located = Locate(path, kind);
    if (!located.file)
    {
        if (Asset* drawn = FromFallback(path, kind))
            return drawn;
        return Finish(key, path, kind, nullptr, located.error);
    }
    Result<Bytes> bytes = FileSystem::ReadAllBytes(*located.file);
    if (!bytes)
        return Finish(key, path, kind, nullptr, "Resources: " + bytes.Error());
    return Finish(key, path, kind, &*bytes, {});
}

void Resources::LoadAsync(const std::string& path, std::type_index type,
                          std::function<void(Asset*)> completion)
{
    Runtime* runtime = Runtime::TryCurrent();
    std::optional<std::type_index> kind = KindOf(type);
    std::string key = kind ? KeyOf(path, *kind) : std::string();
    if (!runtime || !kind || Registry::Get().cache.count(key))
    {
        Asset* asset = Load(path, type);
        if (completion)
            completion(asset);
        return;
    }
    Located located = Locate(path, *kind);
    std::shared_ptr<MainThreadQueue> mainThread = runtime->MainThread();
    runtime->Workers().Run(
        [=, completion = std::move(completion)]() mutable
        {
            auto bytes =
                std::make_shared<Result<Bytes>>(located.file ? FileSystem::ReadAllBytes(*located.file)
                                                             : Result<Bytes>::Failure(located.error));
            mainThread->Post(
                [=, kind = *kind, completion = std::move(completion)]
                {
                    Asset* asset = nullptr;
                    if (auto cached = Registry::Get().cache.find(key); cached != Registry::Get().cache.end())
                        asset = cached->second.get();
                    if (!asset && !located.file)
                        asset = FromFallback(path, kind);
                    if (!asset)
                        asset = Finish(key, path, kind, bytes->Ok() ? &**bytes : nullptr,
                                       located.file ? "Resources: " + bytes->Error() : bytes->Error());
                    if (completion)
                        completion(OfType(asset, path, type));
                });
        });
}

void Resources::UnloadUnusedAssets()
{
    Registry& registry = Registry::Get();
    // Releasing an asset can leave the assets it referred to unused, so sweep until nothing goes.
    while (std::erase_if(registry.cache,
                         [&](const auto& entry)
                         {
                             if (entry.second->Life().use_count() > 1)
                                 return false;
                             registry.paths.erase(entry.second.get());
                             return true;
                         }) > 0)
    {
    }
}

std::optional<std::string> Resources::PathOf(const Object* asset)
{
    const Registry& registry = Registry::Get();
    if (auto found = registry.paths.find(asset); found != registry.paths.end())
        return found->second;
    // A fallback's asset counts while the object handed out for the path lives at that address.
    if (auto found = registry.drawn.find(asset); found != registry.drawn.end())
        if (std::shared_ptr<Detail::ObjectLife> life = found->second.life.lock();
            life && life->alive && life->object == asset)
            return found->second.path;
    return std::nullopt;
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
    Asset* asset = fallback ? fallback(path) : nullptr;
    if (asset)
        Registry::Get().drawn[asset] = {asset->Life(), path};
    return asset;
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
    if (!loader)
    {
        Log::Error(NoKindError(name));
        return nullptr;
    }
    if (!g_loading.insert(key).second)
    {
        Log::Error("Resources: the resource at '" + name + "' refers to itself while it loads.");
        return nullptr;
    }
    std::unique_ptr<Asset> asset;
    try
    {
        asset = loader(name, *bytes);
    }
    catch (const std::exception& exception)
    {
        // A loader's last guard: what it did not check fails the load, not the game.
        Log::Error("Resources: reading the resource at '" + name + "' failed: " + exception.what());
    }
    g_loading.erase(key);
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
