#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Zemu::UI::Animation
{

/// The member of a canvas group that a step animates.
enum class CanvasGroupPropertyTypes : std::int32_t
{
    Alpha = 0,
    IsInteractable = 1,
    BlocksRaycasts = 2,
    IgnoreParentGroups = 3,
};

} // namespace Zemu::UI::Animation

ENGINE_ENUM(Zemu::UI::Animation::CanvasGroupPropertyTypes, Alpha, IsInteractable, BlocksRaycasts,
            IgnoreParentGroups)
