#pragma once

#include "framework/core/extensions/BoxFace.h"
#include "framework/core/extensions/Corner.h"

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>

namespace Zemu::Extensions
{

/// Corners, face centres and containment of axis-aligned boxes.
struct BoundsExtensions
{
    /// The corner on the x-y plane; (0, 0) for a value that names no corner.
    static Engine::Vector2 GetCorner(const Engine::Bounds& bounds, Corner corner);
    /// The 8 corners: min, then the three with one max component (x, y, z), the three with two (xy, yz, xz),
    /// then max.
    static std::array<Engine::Vector3, 8> GetCorners(const Engine::Bounds& bounds);
    /// True when bounds holds both the minimum and the maximum corner of other.
    static bool Contains(const Engine::Bounds& bounds, const Engine::Bounds& other);
    /// The centre of a face; a value outside BoxFace throws std::invalid_argument
    /// ("Unsupported BoxFace '{0}'.").
    static Engine::Vector3 GetFaceCenter(const Engine::Bounds& bounds, BoxFace face);
};

} // namespace Zemu::Extensions
