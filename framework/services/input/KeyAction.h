#pragma once

#include "framework/services/input/InputTypes.h"

#include "engine/input/KeyCode.h"
#include "engine/reflection/TypeInfo.h"

namespace Zemu::InputManagement
{

/// One key in one state: pressed, held or released in this frame.
class KeyAction
{
public:
    KeyAction() = default;
    explicit KeyAction(Engine::KeyCode actionKey, InputTypes actionType = InputTypes::Press)
        : key(actionKey), type(actionType)
    {
    }

    static void Describe(Engine::TypeBuilder<KeyAction>& type);

    /// The key shows the state this frame; KeyCode::None never does.
    bool CheckConditions() const;

    Engine::KeyCode key = Engine::KeyCode::Return;
    InputTypes type = InputTypes::Press;
};

} // namespace Zemu::InputManagement
