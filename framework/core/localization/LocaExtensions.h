#pragma once

#include "framework/core/localization/LocalizedString.h"

#include "engine/base/EnumInfo.h"

#include <optional>
#include <string>
#include <typeindex>
#include <type_traits>

namespace Zemu::Localization
{

/// Localization keys and items from enum values: "language_serboCroatian".
struct LocaExtensions
{
    /// The enum's name and the value's name in dromedary case, joined by separator; none, with a warning,
    /// when enumType is no described enum.
    static std::optional<std::string> EnumToLocaKey(std::type_index enumType, long long value,
                                                    char separator = '_');
    template <class TEnum>
    requires std::is_enum_v<TEnum>
    static std::optional<std::string> EnumToLocaKey(TEnum value, char separator = '_')
    {
        Engine::EnumInfo::Of<TEnum>();
        return EnumToLocaKey(typeid(TEnum), static_cast<long long>(value), separator);
    }
    template <class TEnum>
    requires std::is_enum_v<TEnum>
    static LocalizedString EnumToLocalizedString(TEnum value, char separator = '_')
    {
        return LocalizedString(EnumToLocaKey(value, separator).value_or(""));
    }
};

} // namespace Zemu::Localization
