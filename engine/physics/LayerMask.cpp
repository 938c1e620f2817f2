/*
 * Looks layers up by name or index in the layer table in force at the time of the call, and saves
 * a mask as a plain integer.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/reflection/FieldCodec.h"

namespace Engine
{
namespace
{

const PhysicsLayers& CurrentLayers()
{
    // The 2D world's table serves all lookups while a runtime exists.
    if (Runtime* runtime = Runtime::TryCurrent())
        return runtime->System<PhysicsWorld2D>().Layers();
    return PhysicsLayers::Project();
}

} // namespace

int LayerMask::NameToLayer(std::string_view name)
{
    return CurrentLayers().IndexOf(name);
}

std::string LayerMask::LayerToName(int layer)
{
    return CurrentLayers().Name(layer);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    const PhysicsLayers& layers = CurrentLayers();
    // Names on layers 0 and 3 give 1 | 8 = 9.
    unsigned mask = 0;
    for (std::string_view name : names)
        if (int layer = layers.IndexOf(name); layer >= 0)
            mask |= 1u << layer;
    return static_cast<int>(mask);
}

nlohmann::json FieldCodec<LayerMask, void>::Write(const LayerMask& mask, SerializeContext&)
{
    return mask.value;
}

void FieldCodec<LayerMask, void>::Read(LayerMask& mask, const nlohmann::json& stored, DeserializeContext&)
{
    // A stored value of another kind, such as a string or a fraction, leaves the mask unchanged.
    if (stored.is_number_integer())
        mask.value = stored.get<int>();
}

} // namespace Engine
