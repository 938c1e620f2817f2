#pragma once

// Test support for stored settings: reading and writing a described value as a scene or asset file would,
// without object references.
//   auto pair = StoredFields::Read<Pair>({{"probability", 3}});

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/SerializeContext.h"
#include "engine/reflection/ValueCodecs.h"

#include <nlohmann/json.hpp>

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

} // namespace StoredFields
