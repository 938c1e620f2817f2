#pragma once

#include "engine/reflection/TypeInfo.h"
#include "framework/core/localization/LocaItem.h"

#include <string>

namespace Zemu::Localization
{

/// The localized item components keep as a stored setting: a key, resolved to the current language's text.
class LocalizedString : public LocaItem
{
public:
    /// An item with no key yet (filled from stored data).
    LocalizedString() = default;
    /// An item of key, resolved at once; also the conversion from text.
    LocalizedString(std::string key);
    LocalizedString(const char* key) : LocalizedString(std::string(key ? key : "")) {}

    static void Describe(Engine::TypeBuilder<LocalizedString>& type);

    std::string Key() const override { return m_key; }
    /// Takes a new key and resolves it.
    void ChangeKey(std::string newKey);
    /// The resolved text (the conversion to text).
    explicit operator std::string() { return ToString(); }

private:
    std::string m_key;
};

} // namespace Zemu::Localization
