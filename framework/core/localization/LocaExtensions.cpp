/*
 * Builds a text key from an enum's described name and its value's name: Language::LowGerman gives
 * "language_lowGerman" with the default separator.
 */
#include "framework/core/localization/LocaExtensions.h"

#include "engine/base/TypeName.h"
#include "engine/diagnostics/Log.h"
#include "framework/core/helpers/ZemuString.h"

namespace Zemu::Localization
{

std::optional<std::string> LocaExtensions::EnumToLocaKey(std::type_index enumType, long long value,
                                                         char separator)
{
    // The enum must already be known to EnumInfo, so the template overload calls Of first. An enum
    // without members is treated like an unknown type.
    const Engine::EnumInfo* info = Engine::EnumInfo::Find(enumType);
    if (!info || info->Members().empty())
    {
        Engine::Log::Warning("Can't get LocaKey, type '" + Engine::TypeName::Of(enumType) +
                             "' is not an enum.");
        return std::nullopt;
    }
    return Helpers::ZemuString::ToDromedaryCase(info->Name()) + separator +
           Helpers::ZemuString::ToDromedaryCase(info->ToString(value));
}

} // namespace Zemu::Localization
