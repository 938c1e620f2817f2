/*
 * Describes enums known only by their run-time type: member counts, value lists and localization
 * keys. Each query starts from Engine::EnumInfo::Find, and a type it does not find gives zero, an
 * empty list or no key. The integer and byte lists are both converted from GetItems, so they share
 * its order.
 */
#include "framework/core/helpers/EnumHelper.h"

#include "framework/core/helpers/ZemuString.h"

#include "engine/base/TypeName.h"
#include "engine/diagnostics/Log.h"

namespace Zemu::Helpers
{
namespace
{

// The cast narrows silently: for std::uint8_t a member value of 300 comes out as 44.
template <class Number>
std::vector<Number> ValuesOf(std::type_index enumType)
{
    std::vector<Number> values;
    for (const Engine::EnumMember& member : EnumHelper::GetItems(enumType))
        values.push_back(static_cast<Number>(member.value));
    return values;
}

} // namespace

int EnumHelper::GetSize(std::type_index enumType)
{
    const Engine::EnumInfo* info = Engine::EnumInfo::Find(enumType);
    return info ? static_cast<int>(info->Members().size()) : 0;
}

std::vector<Engine::EnumMember> EnumHelper::GetItems(std::type_index enumType)
{
    const Engine::EnumInfo* info = Engine::EnumInfo::Find(enumType);
    return info ? info->MembersByValue() : std::vector<Engine::EnumMember>();
}

std::vector<int> EnumHelper::GetIntValues(std::type_index enumType)
{
    return ValuesOf<int>(enumType);
}

std::vector<std::uint8_t> EnumHelper::GetByteValues(std::type_index enumType)
{
    return ValuesOf<std::uint8_t>(enumType);
}

// Type name and value name are recased separately, so the separator between them is added
// unchanged.
std::optional<std::string> EnumHelper::ToLocaKey(std::type_index enumType, long long value, char separator)
{
    const Engine::EnumInfo* info = Engine::EnumInfo::Find(enumType);
    if (!info)
    {
        Engine::Log::Warning("Can't get LocaKey, type '" + Engine::TypeName::Of(enumType) +
                             "' is not an enum.");
        return std::nullopt;
    }
    return ZemuString::ToCamelCase(info->Name(), false) + separator +
           ZemuString::ToCamelCase(info->ToString(value), false);
}

} // namespace Zemu::Helpers
