#pragma once

// The stored form shared by the two ranges: an object of their fields, repaired before it is written.
// Included by the ranges' sources only.

#include "engine/reflection/FieldCodec.h"

#include <nlohmann/json.hpp>

namespace Zemu::RangeFields
{

/// The fields of range after its Repair (the range itself stays as it is).
template <class R>
nlohmann::json Write(R range, Engine::SerializeContext& context)
{
    range.Repair();
    nlohmann::json stored = nlohmann::json::object();
    for (const Engine::FieldInfo* field : Engine::TypeInfo::Of<R>().Fields())
    {
        stored[field->Name()] = field->Write(&range, context);
    }
    return stored;
}

/// Reads every stored field that is present; the ends are taken as stored, without reordering.
template <class R>
void Read(R& range, const nlohmann::json& stored, Engine::DeserializeContext& context)
{
    if (!stored.is_object())
    {
        return;
    }
    for (const Engine::FieldInfo* field : Engine::TypeInfo::Of<R>().Fields())
    {
        if (auto found = stored.find(field->Name()); found != stored.end())
        {
            field->Read(&range, *found, context);
        }
    }
}

} // namespace Zemu::RangeFields
