/*
 * Picks a converter by linear search, skipping null entries; the list keeps ownership of the
 * returned pointer.
 */
#include "engine/reflection/JsonSerializerSettings.h"

namespace Engine
{

const JsonConverter* JsonSerializerSettings::ConverterFor(std::type_index type) const
{
    for (const auto& converter : converters)
        if (converter && converter->CanConvert(type))
            return converter.get();
    return nullptr;
}

} // namespace Engine
