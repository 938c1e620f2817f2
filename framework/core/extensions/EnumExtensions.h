#pragma once

#include "framework/core/helpers/EnumHelper.h"
#include "framework/core/localization/LocalizedString.h"

#include "engine/base/EnumInfo.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace Zemu::Extensions
{

/// Stepping through an enum's defined values and localizing them. The enum must be described with
/// ENGINE_ENUM; values shared by several members count once.
struct EnumExtensions
{
    /// The defined value after value in ascending order, wrapping from the last to the first; a value that
    /// is not defined gives the first.
    template <class E>
    requires std::is_enum_v<E>
    static E Next(E value)
    {
        std::vector<long long> values = AscendingValues<E>();
        if (values.empty())
            return value;
        auto found = std::find(values.begin(), values.end(), static_cast<long long>(value));
        if (found == values.end() || found + 1 == values.end())
            return static_cast<E>(values.front());
        return static_cast<E>(*(found + 1));
    }

    /// The defined value before value in ascending order, wrapping from the first to the last; a value that
    /// is not defined gives the last.
    template <class E>
    requires std::is_enum_v<E>
    static E Previous(E value)
    {
        std::vector<long long> values = AscendingValues<E>();
        if (values.empty())
            return value;
        auto found = std::find(values.begin(), values.end(), static_cast<long long>(value));
        if (found == values.end() || found == values.begin())
            return static_cast<E>(values.back());
        return static_cast<E>(*(found - 1));
    }

    /// A localized string of the value's localization key (Helpers::EnumHelper::ToLocaKey).
    template <class E>
    requires std::is_enum_v<E>
    static Localization::LocalizedString ToLocalizedString(E value, char separator = '_')
    {
        return Localization::LocalizedString(Helpers::EnumHelper::ToLocaKey(value, separator));
    }

private:
    template <class E>
    static std::vector<long long> AscendingValues()
    {
        std::vector<long long> values;
        for (const Engine::EnumMember& member : Engine::EnumInfo::Of<E>().MembersByValue())
            if (values.empty() || values.back() != member.value)
                values.push_back(member.value);
        return values;
    }
};

} // namespace Zemu::Extensions
