#pragma once

// Test support for stored settings: reading and writing a described value as a scene or asset file would,
// without object references, and setting a component's stored field by name.
//   auto pair = StoredFields::Read<Pair>({{"probability", 3}});
//   StoredFields::SetField(holder, "_autoDelay", 0.2f);

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/SerializeContext.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/base/TypeName.h"
#include "engine/reflection/ValueCodecs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace StoredFields
{

/// Writes and reads every reference as none.
class NoReferences : public Engine::SerializeContext, public Engine::DeserializeContext
{
public:
    nlohmann::json WriteReference(const Engine::Object*) override { return nullptr; }
    Engine::Object* ReadReference(const nlohmann::json&) override { return nullptr; }
};

/// Reads stored into value.
template <class V>
void ReadInto(V& value, const nlohmann::json& stored)
{
    NoReferences context;
    Engine::FieldCodec<V>::Read(value, stored, context);
}

/// A default V with stored read into it.
template <class V>
V Read(const nlohmann::json& stored)
{
    V value;
    ReadInto(value, stored);
    return value;
}

template <class V>
nlohmann::json Write(const V& value)
{
    NoReferences context;
    return Engine::FieldCodec<V>::Write(value, context);
}

/// Sets the stored field name of component (declared by T itself) as a scene file would.
template <class V, class T>
void SetField(T* component, const std::string& name, const V& value)
{
    const Engine::FieldInfo* field = Engine::TypeInfo::Of<T>().Field(name);
    ASSERT_NE(field, nullptr) << name;
    V* pointer = field->Pointer<V>(component);
    ASSERT_NE(pointer, nullptr) << name << " is no " << Engine::TypeName::Of<V>();
    *pointer = value;
}

} // namespace StoredFields
