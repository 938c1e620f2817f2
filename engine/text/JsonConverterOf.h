#pragma once

#include "engine/text/JsonConverter.h"

#include <typeindex>

namespace Engine
{

/// A converter for exactly the type T, with typed reading and writing.
template <class T>
class JsonConverterOf : public JsonConverter
{
public:
    bool CanConvert(std::type_index type) const final { return type == typeid(T); }
    Json WriteJson(const void* value) const final { return Write(*static_cast<const T*>(value)); }
    void ReadJson(JsonTokenReader& reader, void* value) const final
    {
        *static_cast<T*>(value) = Read(reader);
    }

    virtual Json Write(const T& value) const = 0;
    virtual T Read(JsonTokenReader& reader) const = 0;
};

} // namespace Engine
