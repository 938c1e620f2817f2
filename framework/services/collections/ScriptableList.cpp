/*
 * Describes the list and its entries for reflection and answers the queries that take no type
 * parameter. Name queries work on the stored path text alone and load nothing, while the search
 * across lists loads assets through the header's templates. Random picks draw from the filtered
 * entries built here.
 */
#include "framework/services/collections/ScriptableList.h"

#include "engine/reflection/FieldCodec.h"

#include <algorithm>
#include <cctype>

namespace Zemu::Collections
{
namespace
{

constexpr std::string_view COPY_SUFFIX = "(Copy)";

/// The text after the path's last separator.
std::string FileName(const std::string& path)
{
    std::string unified = Helpers::ZemuPath::UnifySeparators(path);
    std::size_t separator = unified.rfind(Helpers::ZemuPath::DSC);
    return separator == std::string::npos ? unified : unified.substr(separator + 1);
}

std::string TrimmedBlanks(const std::string& text)
{
    auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(text.begin(), text.end(), isBlank);
    // For all-blank text, first is the end and last the beginning, so the comparison below gives
    // an empty string instead of building one from a reversed range.
    auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

} // namespace

void ScriptableList::ObjectWrapper::Describe(Engine::TypeBuilder<ObjectWrapper>& type)
{
    type.Field("_id", &ObjectWrapper::m_id).Field("_path", &ObjectWrapper::m_path);
}

void ScriptableList::Describe(Engine::TypeBuilder<ScriptableList>& type)
{
    type.Base<Engine::DataAsset>().Field("_wrappers", &ScriptableList::m_wrappers);
}

std::vector<std::string> ScriptableList::GetFileNames(bool includeExtension) const
{
    std::vector<std::string> names;
    for (const ObjectWrapper& entry : m_wrappers)
    {
        std::string name = FileName(entry.Path());
        names.push_back(includeExtension ? name : Helpers::ZemuPath::RemoveExtension(name));
    }
    return names;
}

Engine::Asset* ScriptableList::GetAnyWithId(int id)
{
    // A list whose matching entry fails to load gives null just like a list without the ID, so the
    // search goes on to the next list.
    for (const ScriptableList* list : Engine::Resources::LoadAll<ScriptableList>(""))
        if (Engine::Asset* asset = list->LoadResourceById<Engine::Asset>(id))
            return asset;
    return nullptr;
}

std::optional<int> ScriptableList::GetIdByName(const std::optional<std::string>& objectName) const
{
    if (!objectName)
        return std::nullopt;
    std::string name = *objectName;
    // Cutting the suffix before trimming turns "Sword (Copy)" into "Sword " and then "Sword".
    if (name.ends_with(COPY_SUFFIX))
        name.erase(name.size() - COPY_SUFFIX.size());
    name = TrimmedBlanks(name);
    for (const ObjectWrapper& entry : m_wrappers)
        if (Helpers::ZemuPath::RemoveExtension(FileName(entry.Path())) == name)
            return entry.ID();
    return std::nullopt;
}

// The pointers refer into m_wrappers, so they hold only while that vector is unchanged. An
// excluded ID drops every entry that shares it.
std::vector<const ScriptableList::ObjectWrapper*>
ScriptableList::Candidates(const std::vector<int>& excludedIDs) const
{
    std::vector<const ObjectWrapper*> candidates;
    for (const ObjectWrapper& entry : m_wrappers)
        if (std::ranges::find(excludedIDs, entry.ID()) == excludedIDs.end())
            candidates.push_back(&entry);
    return candidates;
}

} // namespace Zemu::Collections
