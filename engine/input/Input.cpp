/*
 * Forwards static input queries to the InputSystem of the current runtime and keeps no state of
 * its own. Every call reaches System(), which yields null when no runtime is current; the caller
 * then returns a neutral value or does nothing. Mouse buttons are first turned into key codes and
 * then read like keys. Named axes and buttons come back as optionals, whose empty state means an
 * unknown name and is turned into a logged error plus 0 or false.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"
#include "engine/diagnostics/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyStates.h"

namespace Engine
{
namespace
{

// The runtime is looked up on each call instead of being kept in a static, so a pointer to the
// system of a runtime that has ended is never reused here.
InputSystem* System()
{
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->System<InputSystem>() : nullptr;
}

/// The key of a mouse button, or None (with an error logged) for a button no mouse has.
KeyCode MouseKey(int button)
{
    KeyCode key = KeyStates::MouseButton(button);
    if (key == KeyCode::None)
        Log::Error("Input: mouse button " + std::to_string(button) +
                   " does not exist; ask for 0 (left), 1 (right), 2 (middle) up to 6.");
    return key;
}

// An optional that holds 0 is a valid reading and passes silently; only an empty one is reported.
// The error is logged on each read, so a query made every frame repeats it every frame.
float AxisOrZero(const std::string& name, std::optional<float> value)
{
    if (value)
        return *value;
    Log::Error("Input: the axis \"" + name + "\" is not set up; add it to Resources/InputSettings.json.");
    return 0.0f;
}

bool ButtonOrFalse(const std::string& name, std::optional<bool> value)
{
    if (value)
        return *value;
    Log::Error("Input: the button \"" + name + "\" is not set up; add it to Resources/InputSettings.json.");
    return false;
}

bool Button(const std::string& name, NamedAxes::ButtonQuery query)
{
    InputSystem* system = System();
    // The && stops before the lookup when there is no system, so a missing runtime is not reported
    // as a missing button.
    return system && ButtonOrFalse(name, system->GetButton(name, query));
}

} // namespace

bool Input::GetKey(KeyCode key)
{
    InputSystem* system = System();
    return system && system->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key)
{
    InputSystem* system = System();
    return system && system->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key)
{
    InputSystem* system = System();
    return system && system->GetKeyUp(key);
}

bool Input::AnyKey()
{
    InputSystem* system = System();
    return system && system->AnyKey();
}

bool Input::AnyKeyDown()
{
    InputSystem* system = System();
    return system && system->AnyKeyDown();
}

bool Input::GetMouseButton(int button)
{
    // MouseKey runs before the runtime is looked up, so a button such as -1 logs its error even
    // when no runtime is current.
    return GetKey(MouseKey(button));
}

bool Input::GetMouseButtonDown(int button)
{
    return GetKeyDown(MouseKey(button));
}

bool Input::GetMouseButtonUp(int button)
{
    return GetKeyUp(MouseKey(button));
}

Vector3 Input::MousePosition()
{
    InputSystem* system = System();
    return system ? Vector3(system->MousePosition()) : Vector3();
}

void Input::SetMousePosition(const Vector2& position)
{
    if (InputSystem* system = System())
        system->SetMousePosition(position);
}

Vector2 Input::MouseScrollDelta()
{
    InputSystem* system = System();
    return system ? system->MouseScrollDelta() : Vector2();
}

int Input::TouchCount()
{
    InputSystem* system = System();
    return system ? static_cast<int>(system->Touches().size()) : 0;
}

Touch Input::GetTouch(int index)
{
    int count = TouchCount();
    // Without a runtime the count is 0, so any index ends in this branch. That is why System() can
    // be dereferenced below without a null check.
    if (index < 0 || index >= count)
    {
        Log::Error("Input: touch " + std::to_string(index) + " does not exist; TouchCount() is " +
                   std::to_string(count) + ".");
        return Touch();
    }
    return System()->Touches()[static_cast<std::size_t>(index)];
}

float Input::GetAxis(const std::string& axisName)
{
    InputSystem* system = System();
    return system ? AxisOrZero(axisName, system->GetAxis(axisName)) : 0.0f;
}

float Input::GetAxisRaw(const std::string& axisName)
{
    InputSystem* system = System();
    return system ? AxisOrZero(axisName, system->GetAxisRaw(axisName)) : 0.0f;
}

bool Input::GetButton(const std::string& buttonName)
{
    return Button(buttonName, NamedAxes::ButtonQuery::Held);
}

bool Input::GetButtonDown(const std::string& buttonName)
{
    return Button(buttonName, NamedAxes::ButtonQuery::Down);
}

bool Input::GetButtonUp(const std::string& buttonName)
{
    return Button(buttonName, NamedAxes::ButtonQuery::Up);
}

std::vector<std::string> Input::GetJoystickNames()
{
    InputSystem* system = System();
    return system ? system->JoystickNames() : std::vector<std::string>();
}

std::string Input::InputString()
{
    InputSystem* system = System();
    return system ? system->InputString() : std::string();
}

} // namespace Engine
