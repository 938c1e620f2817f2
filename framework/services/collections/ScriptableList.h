#pragma once

// Sections: entries, look-ups by ID, index, object and name, typed searches, random picks, loading.

#include "framework/core/diagnostics/ZemuLogger.h"
#include "framework/core/helpers/ZemuPath.h"
#include "framework/core/math/ZemuRandom.h"

#include "engine/core/Asset.h"
#include "engine/files/DataAsset.h"
#include "engine/files/Resources.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/base/TypeName.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zemu::Collections
{

/// A data asset listing packed assets by integer ID and project path (a path below a folder "Resources",
/// with its extension). It caches nothing: every query loads the assets again through the resources. T is
/// an asset type the resources can load; the forms without T load any asset. Failing loads are logged with
/// the list's prefix and give null.
class ScriptableList : public Engine::DataAsset
{
public:
    /// One entry, set in the asset file. IDs need not be unique; the first matching entry wins.
    class ObjectWrapper
    {
    public:
        static void Describe(Engine::TypeBuilder<ObjectWrapper>& type);

        int ID() const { return m_id; }
        const std::string& Path() const { return m_path; }

    private:
        int m_id = 0;
        std::string m_path;
    };

    template <class T>
    using WithId = std::pair<int, T*>;
    template <class T>
    using Predicate = std::function<bool(T*)>;

    static void Describe(Engine::TypeBuilder<ScriptableList>& type);

    // Entries
    const std::vector<ObjectWrapper>& Objects() const { return m_wrappers; }
    int Amount() const { return static_cast<int>(m_wrappers.size()); }
    bool IsEmpty() const { return m_wrappers.empty(); }
    /// One text per entry: the file name of its path, with or without the extension.
    std::vector<std::string> GetFileNames(bool includeExtension = false) const;

    // Look-ups
    /// The first asset with the ID among all packed lists, in the order of their paths; a warning for each
    /// list that lacks the ID.
    static Engine::Asset* GetAnyWithId(int id);
    /// The first entry with the ID; null with a warning when there is none.
    template <class T>
    T* LoadResourceById(int id) const
    {
        for (const ObjectWrapper& entry : m_wrappers)
            if (entry.ID() == id)
                return Load<T>(entry);
        Helpers::ZemuLogger::LogWarning(*this, "'" + Name() + "' does not contain an entry with ID '" +
                                                   std::to_string(id) + "'");
        return nullptr;
    }
    /// Null with an error for an index outside 0 to Amount() - 1.
    template <class T>
    T* LoadResourceByIndex(int index) const
    {
        if (index < 0 || index >= Amount())
        {
            Helpers::ZemuLogger::LogError(*this, "Index " + std::to_string(index) +
                                                     " would be out of bounds (Amount " +
                                                     std::to_string(Amount()) + ").");
            return nullptr;
        }
        return Load<T>(m_wrappers[static_cast<std::size_t>(index)]);
    }
    /// The ID of the first entry that loads as object.
    template <class T>
    std::optional<int> GetIdByObject(const T* object) const
    {
        for (int index = 0; index < Amount(); ++index)
            if (LoadResourceByIndex<T>(index) == object)
                return m_wrappers[static_cast<std::size_t>(index)].ID();
        return std::nullopt;
    }
    /// The ID of the first entry whose file name without extension equals the name (case counts), after
    /// one trailing "(Copy)" and the blanks around it are removed.
    std::optional<int> GetIdByName(const std::optional<std::string>& objectName) const;

    // Typed searches (entries that load nothing are skipped; no predicate takes every asset)
    template <class T>
    std::vector<T*> GetAllWithType() const
    {
        return Where<T>();
    }
    template <class T>
    std::vector<WithId<T>> GetAllWithTypeIncludeID() const
    {
        return WhereIncludeID<T>();
    }
    template <class T>
    T* FirstOrDefault(const Predicate<T>& predicate = {}) const
    {
        return FirstOrDefaultIncludeID<T>(predicate).second;
    }
    /// (0, null) when no asset satisfies the predicate.
    template <class T>
    WithId<T> FirstOrDefaultIncludeID(const Predicate<T>& predicate = {}) const
    {
        for (const ObjectWrapper& entry : m_wrappers)
            if (T* asset = LoadPath<T>(entry); asset && (!predicate || predicate(asset)))
                return {entry.ID(), asset};
        return {0, nullptr};
    }
    template <class T>
    std::vector<T*> Where(const Predicate<T>& predicate = {}) const
    {
        std::vector<T*> assets;
        for (const WithId<T>& found : WhereIncludeID<T>(predicate))
            assets.push_back(found.second);
        return assets;
    }
    template <class T>
    std::vector<WithId<T>> WhereIncludeID(const Predicate<T>& predicate = {}) const
    {
        std::vector<WithId<T>> assets;
        for (const ObjectWrapper& entry : m_wrappers)
            if (T* asset = LoadPath<T>(entry); asset && (!predicate || predicate(asset)))
                assets.emplace_back(entry.ID(), asset);
        return assets;
    }

    // Random picks of distinct entries whose IDs are not excluded, loaded in pick order (an entry that
    // loads nothing leaves null in its place). The amount forms raise as ZemuRandom::PickMultiple does; the
    // single forms give null, or (0, null), when no entry is left to pick.
    template <class T>
    std::vector<T*> GetRandom(int amount, const std::vector<int>& excludedIDs = {}) const
    {
        std::vector<T*> assets;
        for (const WithId<T>& picked : GetRandomIncludeID<T>(amount, excludedIDs))
            assets.push_back(picked.second);
        return assets;
    }
    template <class T>
    std::vector<WithId<T>> GetRandomIncludeID(int amount, const std::vector<int>& excludedIDs = {}) const
    {
        std::vector<const ObjectWrapper*> candidates = Candidates(excludedIDs);
        std::vector<WithId<T>> assets;
        for (const ObjectWrapper* entry : Helpers::ZemuRandom::PickMultiple(candidates, amount))
            assets.emplace_back(entry->ID(), Load<T>(*entry));
        return assets;
    }
    template <class T>
    T* GetRandomOne(const std::vector<int>& excludedIDs = {}) const
    {
        return GetRandomOneIncludeID<T>(excludedIDs).second;
    }
    template <class T>
    WithId<T> GetRandomOneIncludeID(const std::vector<int>& excludedIDs = {}) const
    {
        if (Candidates(excludedIDs).empty())
            return {0, nullptr};
        return GetRandomIncludeID<T>(1, excludedIDs).front();
    }
    std::vector<Engine::Asset*> GetRandom(int amount, const std::vector<int>& excludedIDs = {}) const
    {
        return GetRandom<Engine::Asset>(amount, excludedIDs);
    }
    std::vector<WithId<Engine::Asset>> GetRandomIncludeID(int amount,
                                                          const std::vector<int>& excludedIDs = {}) const
    {
        return GetRandomIncludeID<Engine::Asset>(amount, excludedIDs);
    }
    Engine::Asset* GetRandomOne(const std::vector<int>& excludedIDs = {}) const
    {
        return GetRandomOne<Engine::Asset>(excludedIDs);
    }
    WithId<Engine::Asset> GetRandomOneIncludeID(const std::vector<int>& excludedIDs = {}) const
    {
        return GetRandomOneIncludeID<Engine::Asset>(excludedIDs);
    }

private:
    /// The entries whose IDs are not excluded, in entry order.
    std::vector<const ObjectWrapper*> Candidates(const std::vector<int>& excludedIDs) const;

    /// The whole load: an entry without a resource path is an error, then LoadPath.
    template <class T>
    T* Load(const ObjectWrapper& entry) const
    {
        std::optional<std::string> resourcePath = Helpers::ZemuPath::ToResourcePath(entry.Path());
        if (!resourcePath || resourcePath->empty())
        {
            Helpers::ZemuLogger::LogError(*this, "The engine object with ID '" + std::to_string(entry.ID()) +
                                                     "' in list '" + Name() + "' does not define a path.");
            return nullptr;
        }
        return LoadPath<T>(entry);
    }
    /// The entry's path loaded as T; an info line for a missing path, an error when nothing of T loads.
    template <class T>
    T* LoadPath(const ObjectWrapper& entry) const
    {
        if (entry.Path().empty())
        {
            Helpers::ZemuLogger::LogInfo(*this, "Missing path found in list '" + Name() + "'.");
            return nullptr;
        }
        std::optional<std::string> resourcePath = Helpers::ZemuPath::ToResourcePath(entry.Path());
        T* asset = resourcePath ? Engine::Resources::Load<T>(*resourcePath) : nullptr;
        if (!asset)
            Helpers::ZemuLogger::LogError(*this, "There is no engine object of type '" +
                                                     Engine::TypeName::Of<T>() + "' as listed in '" + Name() +
                                                     "' with ID '" + std::to_string(entry.ID()) +
                                                     "'.\n Path: '" + entry.Path() + "'");
        return asset;
    }

    std::vector<ObjectWrapper> m_wrappers;
};

} // namespace Zemu::Collections
