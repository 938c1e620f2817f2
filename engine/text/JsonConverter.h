#pragma once

#include "engine/text/Json.h"
#include "engine/text/JsonTokenReader.h"

#include <typeindex>

namespace Engine
{

/// Writes and reads values of one type in a form of its own, in place of the serializer's usual form.
/// Derive from JsonConverterOf<T> rather than from this class.
class JsonConverter
{
public:
    virtual ~JsonConverter() = default;

    /// True for the one type this converter handles.
    virtual bool CanConvert(std::type_index type) const = 0;
    /// The stored form of the value at value (of the converted type).
    virtual Json WriteJson(const void* value) const = 0;
    /// Reads the value whose first token the reader stands on into value (of the converted type).
    virtual void ReadJson(JsonTokenReader& reader, void* value) const = 0;
};

} // namespace Engine
