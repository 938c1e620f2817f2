#pragma once

#include "engine/physics/LayerMask.h"

namespace Zemu::Extensions
{

/// Membership tests of layer masks.
struct LayerMaskExtensions
{
    /// True when bit (layer & 31) of mask is set.
    static bool Contains(Engine::LayerMask mask, int layer);
};

} // namespace Zemu::Extensions
