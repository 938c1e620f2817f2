#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Zemu::UI::Animation
{

/// The member of a scene transform that a step animates.
enum class TransformPropertyTypes : std::int32_t
{
    SceneObjectActive = 0,
    Position = 1,
    LocalPosition = 2,
    Rotation = 3,
    LocalRotation = 4,
    LocalScale = 5,
    SiblingIndex = 6,
};

} // namespace Zemu::UI::Animation

ENGINE_ENUM(Zemu::UI::Animation::TransformPropertyTypes, SceneObjectActive, Position, LocalPosition, Rotation,
            LocalRotation, LocalScale, SiblingIndex)
