#pragma once

#include "engine/base/EnumInfo.h"

namespace Zemu::InputManagement
{

/// Which change of a key counts; control-set files name it in lower case ("press").
enum class InputTypes
{
    /// The key went down this frame.
    Press = 0,
    /// The key is held.
    Hold = 1,
    /// The key went up this frame.
    Release = 2,
};

} // namespace Zemu::InputManagement

ENGINE_ENUM(Zemu::InputManagement::InputTypes, Press, Hold, Release)
