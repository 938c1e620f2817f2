#pragma once

#include "engine/reflection/SerializeContext.h"

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine
{

template <class V, class Enable>
struct FieldCodec;

/// A set of layers, one bit per layer (bit n for layer n). Names are looked up in the current runtime's
/// layers (see PhysicsLayers), or the project's when no runtime runs.
struct LayerMask
{
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // Names
    /// The index of the layer named name, or -1.
    static int NameToLayer(std::string_view name);
    /// The name of layer, or "" when it has none.
    static std::string LayerToName(int layer);
    /// The mask of the named layers; names of no layer are left out.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names)
    {
        return GetMask({std::string_view(names)...});
    }
};

/// Stored as its number; declared here without the JSON library, defined with LayerMask.
template <>
struct FieldCodec<LayerMask, void>
{
    static nlohmann::json Write(const LayerMask& mask, SerializeContext& context);
    static void Read(LayerMask& mask, const nlohmann::json& stored, DeserializeContext& context);
};

} // namespace Engine
