#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Zemu::UI
{

/// The looks of a button.
enum class XButtonStates : std::int32_t
{
    Standard = 0,
    Hover = 1,
    Selected = 2,
    Blocked = 3,
};

} // namespace Zemu::UI

ENGINE_ENUM(Zemu::UI::XButtonStates, Standard, Hover, Selected, Blocked)
