#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Zemu::Helpers
{

/// Enum reflection over the engine's enum descriptions, and the localization keys of enum values.
/// The forms that take a std::type_index know the enums described with ENGINE_ENUM and looked up
/// (EnumInfo::Of) so far; any other type counts as no enum. The template forms take the enum itself.
class EnumHelper
{
public:
    // Defined values (ascending order of value)
    /// The number of defined values; 0 for no enum.
    static int GetSize(std::type_index enumType);
    /// The defined members (name and value); none for no enum.
    static std::vector<Engine::EnumMember> GetItems(std::type_index enumType);
    static std::vector<int> GetIntValues(std::type_index enumType);
    static std::vector<std::uint8_t> GetByteValues(std::type_index enumType);

    template <class E>
    requires std::is_enum_v<E>
    static int GetSize() { return static_cast<int>(Engine::EnumInfo::Of<E>().Members().size()); }
    template <class E>
    requires std::is_enum_v<E>
    static std::vector<E> GetItems()
    {
        std::vector<E> items;
        for (const Engine::EnumMember& member : Engine::EnumInfo::Of<E>().MembersByValue())
            items.push_back(static_cast<E>(member.value));
        return items;
    }
    template <class E>
    requires std::is_enum_v<E>
    static std::vector<int> GetIntValues() { return GetIntValues(Engine::EnumInfo::Of<E>().Id()); }
    template <class E>
    requires std::is_enum_v<E>
    static std::vector<std::uint8_t> GetByteValues() { return GetByteValues(Engine::EnumInfo::Of<E>().Id()); }

    // Localization keys
    /// "{type}{separator}{value}", both in dromedary case: Language::English gives "language_english".
    /// None, with a warning, for no enum.
    static std::optional<std::string> ToLocaKey(std::type_index enumType, long long value,
                                                char separator = '_');
    template <class E>
    requires std::is_enum_v<E>
    static std::string ToLocaKey(E value, char separator = '_')
    {
        return *ToLocaKey(Engine::EnumInfo::Of<E>().Id(), static_cast<long long>(value), separator);
    }
};

} // namespace Zemu::Helpers
