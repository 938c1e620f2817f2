#pragma once

#include "engine/reflection/TypeInfo.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zemu::Localization
{

/// Placeholder keys inside a text and what replaces them; the keys are stored, the replacements are not.
class PlaceholderCollection
{
public:
    static void Describe(Engine::TypeBuilder<PlaceholderCollection>& type);

    const std::vector<std::string>& PlaceholderKeys() const { return m_placeholderKeys; }
    /// Appends a new key without replacement; false when the key is already there.
    bool AddPlaceholder(const std::string& key);
    /// Sets the key's replacement; a new key is added to the table only.
    void SetPlaceholder(const std::string& key, std::string value);
    /// Removes the key; false when the table did not hold it.
    bool RemovePlaceholder(const std::string& key);
    /// text with every key that has a replacement replaced, entries in the order they were added.
    std::optional<std::string> Apply(const std::optional<std::string>& text);

private:
    using Entry = std::pair<std::string, std::optional<std::string>>;
    void BuildTable();
    Entry* FindEntry(const std::string& key);

    std::vector<std::string> m_placeholderKeys;
    std::optional<std::vector<Entry>> m_replacements;
};

} // namespace Zemu::Localization
