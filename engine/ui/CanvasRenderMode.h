#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Engine
{

/// Where a canvas draws: over the whole screen, on a plane in front of a camera, or in the world.
enum class CanvasRenderMode : std::int32_t
{
    ScreenSpaceOverlay = 0,
    ScreenSpaceCamera = 1,
    WorldSpace = 2,
};

} // namespace Engine

ENGINE_ENUM(Engine::CanvasRenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)
