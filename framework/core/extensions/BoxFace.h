#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Zemu::Extensions
{

/// A face of an axis-aligned box.
enum class BoxFace : std::int32_t
{
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
    Front = 4,
    Back = 5,
};

} // namespace Zemu::Extensions

ENGINE_ENUM(Zemu::Extensions::BoxFace, Top, Bottom, Left, Right, Front, Back)
