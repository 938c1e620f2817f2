#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Zemu::UI::Animation
{

/// The member of a raw image that a step animates.
enum class RawImagePropertyTypes : std::int32_t
{
    Texture = 0,
    Color = 1,
    Material = 2,
    RaycastTarget = 3,
};

} // namespace Zemu::UI::Animation

ENGINE_ENUM(Zemu::UI::Animation::RawImagePropertyTypes, Texture, Color, Material, RaycastTarget)
