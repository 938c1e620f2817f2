/*
 * Walks a described type's fields to turn an object into JSON and back, working on untyped
 * addresses so that the header's templates only hand over a pointer and a TypeInfo. Both
 * directions choose the handler of a field in the same order: a converter from the settings, then
 * recursion into a described struct, then the field's own writer or reader. Reading stops at the
 * first failure, and fields filled before it keep their new values.
 */
#include "engine/reflection/JsonSerializer.h"

#include "engine/reflection/SerializeContext.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace Engine
{
namespace
{

/// Data files hold no engine objects: references are written as null and read as none.
class NoReferences : public SerializeContext, public DeserializeContext
{
public:
    nlohmann::json WriteReference(const Object*) override { return nullptr; }
    Object* ReadReference(const nlohmann::json&) override { return nullptr; }
};

bool IsNumberType(std::type_index type)
{
    // The match is on the exact type, so an enum does not count as a number and KindFits leaves it
    // to its own reader.
    static const std::type_index numbers[] = {
        typeid(char),           typeid(signed char), typeid(unsigned char),      typeid(short),
        typeid(unsigned short), typeid(int),         typeid(unsigned int),       typeid(long),
        typeid(unsigned long),  typeid(long long),   typeid(unsigned long long), typeid(float),
        typeid(double),         typeid(long double),
    };
    for (std::type_index number : numbers)
        if (number == type)
            return true;
    return false;
}

/// False when stored cannot be a value of the plain type (truth value, number, text); other types are
/// left to their own readers.
bool KindFits(std::type_index type, const Json& stored)
{
    if (type == typeid(bool))
        return stored.is_boolean();
    // Null passes for text, while a bool or number field refuses it.
    if (type == typeid(std::string))
        return stored.is_string() || stored.is_null();
    // Whole and fractional numbers are one kind here, so a stored 3 is accepted for a float field.
    if (IsNumberType(type))
        return stored.is_number();
    return true;
}

} // namespace

JsonSerializerSettings& JsonSerializer::DefaultSettings()
{
    // Built on the first call and returned by mutable reference, so a converter added to it
    // affects every later call that relies on the defaults.
    static JsonSerializerSettings settings;
    return settings;
}

Json JsonSerializer::WriteDescribed(const void* owner, const TypeInfo& type,
                                    const JsonSerializerSettings& settings)
{
    NoReferences context;
    // Starting from an object makes a type without fields write {} and not null, which
    // ReadDescribed would refuse.
    Json stored = Json::object();
    for (const FieldInfo* field : type.Fields())
    {
        void* address = field->Address(const_cast<void*>(owner));
        if (const JsonConverter* converter = settings.ConverterFor(field->ValueType()))
            stored[field->Name()] = converter->WriteJson(address);
        else if (const TypeInfo* nested = field->StructType())
            stored[field->Name()] = WriteDescribed(address, *nested, settings);
        else
            stored[field->Name()] = Json(field->Write(owner, context));
    }
    return stored;
}

Status JsonSerializer::ReadDescribed(void* owner, const TypeInfo& type, const Json& stored,
                                     const JsonSerializerSettings& settings, const std::string& path)
{
    if (!stored.is_object())
        return Status::Failure("Expected an object for " + (path.empty() ? type.Name() : "'" + path + "'") +
                               " but found " + stored.dump() + ".");
    NoReferences context;
    for (const FieldInfo* field : type.Fields())
    {
        auto member = stored.find(field->Name());
        if (member == stored.end())
            continue;
        // The dotted path serves the failure messages: with an empty path at the top, field "pos"
        // gives "pos", and its nested field "x" gives "pos.x".
        std::string memberPath = path.empty() ? field->Name() : path + "." + field->Name();
        void* address = field->Address(owner);
        if (const JsonConverter* converter = settings.ConverterFor(field->ValueType()))
        {
            // KindFits is not asked on this branch, so a converter may accept a kind that the
            // plain type would refuse, such as text for a number.
            JsonTokenReader reader(*member);
            converter->ReadJson(reader, address);
        }
        else if (const TypeInfo* nested = field->StructType())
        {
            if (Status status = ReadDescribed(address, *nested, *member, settings, memberPath); !status)
                return status;
        }
        else if (!KindFits(field->ValueType(), *member))
            return Status::Failure("Unexpected value " + member->dump() + " for '" + memberPath +
                                   "' of type " + field->TypeName() + ".");
        else
            field->Read(owner, nlohmann::json(*member), context);
    }
    return Status::Success();
}

} // namespace Engine
