#pragma once

#include "engine/base/Result.h"
#include "engine/reflection/JsonSerializerSettings.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/text/Json.h"
#include "engine/text/JsonTokenReader.h"

#include <string>
#include <string_view>

namespace Engine
{

/// Object graphs as JSON text: described types by their stored fields in declaration order, nested
/// described structs as objects, and anything the JSON library converts by itself; a converter of the
/// settings takes over every value of its type. References to engine objects are written as null.
class JsonSerializer
{
public:
    /// The message of a read whose text holds no value at all ("null").
    static constexpr const char* NO_VALUE = "The JSON text holds no value.";

    /// The settings that reads and writes use unless they are given others; one set for the program.
    static JsonSerializerSettings& DefaultSettings();

    // Writing
    template <class T>
    static Json ToJson(const T& value, const JsonSerializerSettings& settings = DefaultSettings())
    {
        if (const JsonConverter* converter = settings.ConverterFor(typeid(T)))
            return converter->WriteJson(&value);
        if constexpr (Detail::SelfDescribed<T>)
            return WriteDescribed(&value, TypeInfo::Of<T>(), settings);
        else
            return Json(value);
    }
    /// Indented by four blanks, or compact.
    template <class T>
    static std::string Serialize(const T& value, bool indented,
                                 const JsonSerializerSettings& settings = DefaultSettings())
    {
        return JsonText::Write(ToJson(value, settings), indented);
    }

    // Reading
    /// Fills value from stored; members that stored lacks keep their value. Fails for a value of the
    /// wrong kind (an object expected, a number where text belongs...).
    template <class T>
    static Status Populate(T& value, const Json& stored,
                           const JsonSerializerSettings& settings = DefaultSettings())
    {
        if (const JsonConverter* converter = settings.ConverterFor(typeid(T)))
        {
            JsonTokenReader reader(stored);
            converter->ReadJson(reader, &value);
            return Status::Success();
        }
        if constexpr (Detail::SelfDescribed<T>)
            return ReadDescribed(&value, TypeInfo::Of<T>(), stored, settings, "");
        else
        {
            try
            {
                value = stored.get<T>();
            }
            catch (const Json::exception& error)
            {
                return Status::Failure(error.what());
            }
            return Status::Success();
        }
    }
    /// A new T (made by its default constructor) filled from the text. Fails for malformed text, a text
    /// that holds no value (empty or null) and values of the wrong kind.
    template <class T>
    static Result<T> Deserialize(std::string_view text,
                                 const JsonSerializerSettings& settings = DefaultSettings())
    {
        Result<Json> parsed = JsonText::Parse(text);
        if (!parsed)
            return Result<T>::Failure(parsed.Error());
        if (parsed->is_null())
            return Result<T>::Failure(NO_VALUE);
        T value{};
        if (Status status = Populate(value, *parsed, settings); !status)
            return Result<T>::Failure(status.Error());
        return value;
    }

private:
    static Json WriteDescribed(const void* owner, const TypeInfo& type,
                               const JsonSerializerSettings& settings);
    static Status ReadDescribed(void* owner, const TypeInfo& type, const Json& stored,
                                const JsonSerializerSettings& settings, const std::string& path);
};

} // namespace Engine
