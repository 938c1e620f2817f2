/*
 * Keeps the parsed preference file in memory and answers from it. Access goes through Values,
 * which compares the current store path with the one held and rereads the file when they differ. A
 * change is made in memory first, and Write then saves the whole store, not just the changed key.
 */
#include "engine/files/Preferences.h"

#include "engine/diagnostics/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PersistentData.h"
#include "engine/text/Json.h"

#include <filesystem>
#include <limits>

namespace Engine
{
namespace
{

/// The store of the current data folder, read when the folder is first asked for.
struct Store
{
    // The file the values came from. It is empty at the start and so differs from every store
    // path, which makes the first access read the file.
    std::string path;
    Json values = Json::object();
};

Store g_store;

std::string StorePath()
{
    return (std::filesystem::path(PersistentData::Path()) / "preferences.json").string();
}

Json ReadStore(const std::string& path)
{
    // No file yet means an empty store, without an error in the log.
    if (!FileSystem::Exists(path))
        return Json::object();
    Result<std::string> text = FileSystem::ReadAllText(path);
    Result<Json> parsed = text ? JsonText::Parse(*text) : Result<Json>::Failure(text.Error());
    if (parsed && parsed->is_object())
        return *parsed;
    // Has to happen before the empty store is returned, since the next change would otherwise
    // write over the unreadable file.
    Status kept = FileSystem::KeepAsDamaged(path);
    Log::Error("Preferences: '" + path + "' can't be read (" +
               (parsed ? std::string("no JSON object") : parsed.Error()) + "); " +
               (kept ? "it is kept as '" + path + ".damaged'" : kept.Error()) +
               " and the store starts empty.");
    return Json::object();
}

/// The store of the current data folder (reloaded when the folder changed).
Json& Values()
{
    std::string path = StorePath();
    if (g_store.path != path)
        g_store = {path, ReadStore(path)};
    return g_store.values;
}

void Write()
{
    // Relies on a call of Values just before, which sets the path. When writing fails, the change
    // stays in memory and reaches the disk only if a later write succeeds.
    if (Status written = FileSystem::WriteAllText(g_store.path, JsonText::Write(g_store.values)); !written)
        Log::Error("Preferences: the store can't be written: " + written.Error());
}

} // namespace

bool Preferences::HasKey(const std::string& key)
{
    return Values().contains(key);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback)
{
    const Json& values = Values();
    auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback)
{
    const Json& values = Values();
    auto found = values.find(key);
    if (found == values.end() || !found->is_number_integer())
        return fallback;
    // Read as a wider integer first, so that a stored 3000000000 gives the fallback instead of a
    // wrapped int.
    auto value = found->get<long long>();
    return value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()
               ? fallback
               : static_cast<int>(value);
}

void Preferences::SetString(const std::string& key, const std::string& value)
{
    Values()[key] = value;
    Write();
}

void Preferences::SetInt(const std::string& key, int value)
{
    Values()[key] = value;
    Write();
}

void Preferences::DeleteKey(const std::string& key)
{
    // erase returns the number of removed entries, so deleting an absent key writes nothing.
    if (Values().erase(key) > 0)
        Write();
}

void Preferences::DeleteAll()
{
    Values() = Json::object();
    Write();
}

} // namespace Engine
