#pragma once

#include "engine/base/EnumInfo.h"

namespace Zemu::InputManagement
{

/// The abstract actions that control sets bind to two-dimensional input; control-set files give their
/// numbers.
enum class AxisActions
{
    Menu_Move = 0,
    Player_Move = 10,
    Player_Aim = 11,
};

} // namespace Zemu::InputManagement

ENGINE_ENUM(Zemu::InputManagement::AxisActions, Menu_Move, Player_Move, Player_Aim)
