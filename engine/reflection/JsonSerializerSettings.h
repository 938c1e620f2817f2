#pragma once

#include "engine/text/JsonConverter.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace Engine
{

/// What a JSON read or write of object graphs uses beside the types' own descriptions.
struct JsonSerializerSettings
{
    /// Converters asked first, in list order, for every value written or read.
    std::vector<std::shared_ptr<JsonConverter>> converters;

    /// The first converter that handles type, or null.
    const JsonConverter* ConverterFor(std::type_index type) const;
};

} // namespace Engine
