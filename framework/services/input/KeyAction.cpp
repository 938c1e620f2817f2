/*
 * Tests one key against the current frame's input, with the type choosing which of three engine
 * queries is asked.
 */
#include "framework/services/input/KeyAction.h"

#include "engine/input/Input.h"
#include "engine/reflection/FieldCodec.h"

namespace Zemu::InputManagement
{

void KeyAction::Describe(Engine::TypeBuilder<KeyAction>& type)
{
    type.Field("key", &KeyAction::key, {}, Engine::FieldAccess::Public)
        .Field("type", &KeyAction::type, {}, Engine::FieldAccess::Public);
}

bool KeyAction::CheckConditions() const
{
    if (key == Engine::KeyCode::None)
        return false;
    switch (type)
    {
    case InputTypes::Press:
        return Engine::Input::GetKeyDown(key);
    case InputTypes::Hold:
        return Engine::Input::GetKey(key);
    case InputTypes::Release:
        return Engine::Input::GetKeyUp(key);
    }
    // Reached only when type holds a number outside the three enumerators; such an action never
    // holds.
    return false;
}

} // namespace Zemu::InputManagement
