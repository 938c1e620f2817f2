/*
 * Tests a layer's bit by shifting the mask right and keeping the lowest bit.
 */
#include "framework/core/extensions/LayerMaskExtensions.h"

namespace Zemu::Extensions
{

bool LayerMaskExtensions::Contains(Engine::LayerMask mask, int layer)
{
    // The & 31 keeps the shift within the 32 bits: layer 33 tests bit 1.
    return (static_cast<unsigned>(mask.value) >> (layer & 31) & 1u) != 0;
}

} // namespace Zemu::Extensions
