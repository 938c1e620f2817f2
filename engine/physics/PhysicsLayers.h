#pragma once

#include "engine/base/Result.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{

/// The project's named layers (0 .. 31) and which layers' colliders collide with which.
///
/// The project's copy is read once, on first use, from "PhysicsLayers.json" in the resources folder:
///     { "layers": [ { "index": 0, "name": "Default" }, ... ],
///       "ignoredCollisions": [ [ "Ball", "UI" ], ... ] }
/// Every pair of layers that "ignoredCollisions" does not list collides. Each runtime's physics world
/// starts from a copy of it, so code (and tests) may rename layers and change the matrix per runtime.
class PhysicsLayers
{
public:
    static constexpr int Count = 32;

    /// Only "Default" (0) and "Ignore Raycast" (2) named; everything collides.
    PhysicsLayers();

    /// The project's layers; a missing or malformed file is logged and leaves the built-in ones.
    static const PhysicsLayers& Project();
    /// Reads the settings text (format above).
    static Result<PhysicsLayers> Parse(std::string_view json);

    // Names
    /// The name of layer, or "" when it is unnamed or out of range.
    const std::string& Name(int layer) const;
    /// The layer named name, or -1.
    int IndexOf(std::string_view name) const;
    /// An empty name unnames the layer; an index out of range is ignored.
    void SetName(int layer, std::string name);

    // Collision matrix
    bool Collides(int layerA, int layerB) const;
    /// Symmetric; indices out of range are ignored.
    void SetCollision(int layerA, int layerB, bool collide);
    /// One bit for each layer that collides with layer (0 out of range).
    std::uint32_t CollisionMask(int layer) const;

private:
    std::array<std::string, Count> m_names;
    std::array<std::uint32_t, Count> m_masks;
};

} // namespace Engine
