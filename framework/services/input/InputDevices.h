#pragma once

#include "engine/base/EnumInfo.h"

namespace Zemu::InputManagement
{

/// The kind of device a control set maps; control-set files name it in lower case ("keyboard").
enum class InputDevices
{
    None = 0,
    Keyboard = 1,
    Gamepad = 2,
};

} // namespace Zemu::InputManagement

ENGINE_ENUM(Zemu::InputManagement::InputDevices, None, Keyboard, Gamepad)
