/*
 * Replaces placeholder keys in a text with the values set for them. The key list is the one field
 * registered for reflection; the table of optional replacements is built from it by the first call
 * that needs it and is edited in place from then on. Apply then runs the table over the text, one
 * entry after another.
 */
#include "framework/core/localization/PlaceholderCollection.h"

#include "engine/reflection/FieldCodec.h"

#include <algorithm>

namespace Zemu::Localization
{

void PlaceholderCollection::Describe(Engine::TypeBuilder<PlaceholderCollection>& type)
{
    type.Field("_placeholderKeys", &PlaceholderCollection::m_placeholderKeys);
}

void PlaceholderCollection::BuildTable()
{
    // An existing table is kept, so replacements already set survive later calls. Empty and
    // repeated keys add no entry: a, a and an empty key give one.
    if (m_replacements)
        return;
    m_replacements.emplace();
    for (const std::string& key : m_placeholderKeys)
        if (!key.empty() && !FindEntry(key))
            m_replacements->emplace_back(key, std::nullopt);
}

PlaceholderCollection::Entry* PlaceholderCollection::FindEntry(const std::string& key)
{
    auto found = std::find_if(m_replacements->begin(), m_replacements->end(),
                              [&](const Entry& entry) { return entry.first == key; });
    // The pointer leads into the vector, so it holds only until an entry is added or erased.
    return found == m_replacements->end() ? nullptr : &*found;
}

bool PlaceholderCollection::AddPlaceholder(const std::string& key)
{
    BuildTable();
    if (FindEntry(key))
        return false;
    m_placeholderKeys.push_back(key);
    m_replacements->emplace_back(key, std::nullopt);
    return true;
}

void PlaceholderCollection::SetPlaceholder(const std::string& key, std::string value)
{
    BuildTable();
    if (Entry* entry = FindEntry(key))
        entry->second = std::move(value);
    else
        m_replacements->emplace_back(key, std::move(value));
}

bool PlaceholderCollection::RemovePlaceholder(const std::string& key)
{
    BuildTable();
    std::erase(m_placeholderKeys, key);
    return std::erase_if(*m_replacements, [&](const Entry& entry) { return entry.first == key; }) > 0;
}

std::optional<std::string> PlaceholderCollection::Apply(const std::optional<std::string>& text)
{
    BuildTable();
    if (m_replacements->empty() || !text || text->empty())
        return text;
    std::string working = *text;
    for (const auto& [key, replacement] : *m_replacements)
    {
        if (key.empty() || !replacement)
            continue;
        std::string replaced;
        std::size_t start = 0;
        for (std::size_t found = working.find(key); found != std::string::npos;
             found = working.find(key, start))
        {
            // The search resumes behind the match, so a replacement that contains its own key is
            // not expanded again; entries further down the table do see it.
            replaced.append(working, start, found - start).append(*replacement);
            start = found + key.size();
        }
        working = replaced + working.substr(start);
    }
    return working;
}

} // namespace Zemu::Localization
