#pragma once

#include "engine/base/EnumInfo.h"

namespace Zemu::InputManagement
{

/// The abstract actions that control sets bind to buttons; control-set files give their numbers.
enum class ButtonActions
{
    Menu_OK = 0,
    Menu_Back = 1,
    Menu_Start = 2,
    Menu_PreviousTab = 3,
    Menu_NextTab = 4,
    Player_OrbCharge = 10,
    Player_OrbThrow = 11,
    Player_OrbRetract = 12,
    Player_Melee = 13,
};

} // namespace Zemu::InputManagement

ENGINE_ENUM(Zemu::InputManagement::ButtonActions, Menu_OK, Menu_Back, Menu_Start, Menu_PreviousTab,
            Menu_NextTab, Player_OrbCharge, Player_OrbThrow, Player_OrbRetract, Player_Melee)
