/*
 * Defines the flags that say which parts of a rect transform are driven, with the operators to
 * combine and test them. Each single property has a bit of its own, and the grouped names are
 * unions of those bits.
 */
#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Engine
{

/// Which properties of a rect transform a component drives (sets itself), as bit flags.
enum class DrivenTransformProperties : std::int32_t
{
    None = 0,
    // Sets all 32 bits, including those without a name, so HasAll(All, x) holds for every x.
    All = -1,
    AnchoredPositionX = 1 << 1,
    AnchoredPositionY = 1 << 2,
    AnchoredPositionZ = 1 << 3,
    Rotation = 1 << 4,
    ScaleX = 1 << 5,
    ScaleY = 1 << 6,
    ScaleZ = 1 << 7,
    AnchorMinX = 1 << 8,
    AnchorMinY = 1 << 9,
    AnchorMaxX = 1 << 10,
    AnchorMaxY = 1 << 11,
    SizeDeltaX = 1 << 12,
    SizeDeltaY = 1 << 13,
    PivotX = 1 << 14,
    PivotY = 1 << 15,
    // The groups are plain unions: AnchoredPosition is 2 | 4 = 6, and adding the z flag, 8, makes
    // AnchoredPosition3D 14.
    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    AnchoredPosition3D = AnchoredPosition | AnchoredPositionZ,
    Scale = ScaleX | ScaleY | ScaleZ,
    AnchorMin = AnchorMinX | AnchorMinY,
    AnchorMax = AnchorMaxX | AnchorMaxY,
    Anchors = AnchorMin | AnchorMax,
    SizeDelta = SizeDeltaX | SizeDeltaY,
    Pivot = PivotX | PivotY,
};

// A scoped enum has no bitwise operators of its own, so these go through the underlying integer.
constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b)
{
    return static_cast<DrivenTransformProperties>(static_cast<std::int32_t>(a) |
                                                  static_cast<std::int32_t>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b)
{
    return static_cast<DrivenTransformProperties>(static_cast<std::int32_t>(a) &
                                                  static_cast<std::int32_t>(b));
}
// The result also has the unnamed bits set (~None equals All), so it serves as a mask for clearing
// flags with &.
constexpr DrivenTransformProperties operator~(DrivenTransformProperties a)
{
    return static_cast<DrivenTransformProperties>(~static_cast<std::int32_t>(a));
}
constexpr DrivenTransformProperties& operator|=(DrivenTransformProperties& a, DrivenTransformProperties b)
{
    return a = a | b;
}
/// True when every flag of wanted is set in properties.
constexpr bool HasAll(DrivenTransformProperties properties, DrivenTransformProperties wanted)
{
    // Comparing with wanted rather than with zero demands the whole group: SizeDeltaX alone
    // against SizeDelta gives 4096, not 12288, hence false. Wanting None is true for any value.
    return (properties & wanted) == wanted;
}

} // namespace Engine

ENGINE_ENUM(Engine::DrivenTransformProperties, None, All, AnchoredPositionX, AnchoredPositionY,
            AnchoredPositionZ, Rotation, ScaleX, ScaleY, ScaleZ, AnchorMinX, AnchorMinY, AnchorMaxX,
            AnchorMaxY, SizeDeltaX, SizeDeltaY, PivotX, PivotY, AnchoredPosition, AnchoredPosition3D, Scale,
            AnchorMin, AnchorMax, Anchors, SizeDelta, Pivot)
