#pragma once

#include "engine/reflection/FieldCodec.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine
{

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

/// Stored as its number.
template <>
struct FieldCodec<LayerMask>
{
    static nlohmann::json Write(const LayerMask& mask, SerializeContext&) { return mask.value; }
    static void Read(LayerMask& mask, const nlohmann::json& stored, DeserializeContext&)
    {
        if (stored.is_number_integer())
            mask.value = stored.get<int>();
    }
};

} // namespace Engine
