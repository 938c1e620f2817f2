/*
 * Assigns control sets to a fixed array of player slots and answers input queries from the set in
 * the asked slot. Awake has to load the control-set files before FillPlayerSlot can choose a set
 * from them. The axis, button and any-button queries of a player go through QuerySlot, which
 * checks the index and the slot and logs the warning, so the callers only pick a neutral value.
 * The slots own their sets; clearing one is put off to the end of the frame by a routine.
 */
#include "framework/services/input/InputManager.h"

#include "engine/diagnostics/Log.h"
#include "engine/input/Input.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/routines/Wait.h"
#include "engine/text/Format.h"

#include <string>

namespace Zemu::InputManagement
{
namespace
{

constexpr int MAX_INDEX = InputManager::MAX_PLAYERS - 1;

// Zero gives 0, and so does NaN, because it fails both comparisons.
float Sign(float value)
{
    return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f;
}

// The routine holds a reference to the slot itself, not to the set, so the manager's array must
// still exist when it resumes.
Engine::Routine ClearAtEndOfFrame(std::unique_ptr<ControlSet>& slot)
{
    co_await Engine::Wait::EndOfFrame();
    slot.reset();
}

} // namespace

void InputManager::Describe(Engine::TypeBuilder<InputManager>& type)
{
    type.Base<Engine::Behaviour>();
}

void InputManager::Awake()
{
    // A duplicate leaves before it reads the files or touches s_instance, so the first manager
    // stays in charge.
    if (s_instance.Get() && s_instance.Get() != this)
    {
        Destroy(this);
        return;
    }
    s_instance = Engine::Ref<InputManager>(this);
    m_controlSetFiles = ControlSetFiles::Load(CONTROL_SETS_FOLDER);
    Engine::Log::Info(Engine::Format("Found {0} ControlSets!", m_controlSetFiles.Count()));
}

void InputManager::OnDestroy()
{
    // A duplicate destroyed by Awake is not the instance; without this test its end could unset
    // the reference to the live manager.
    if (s_instance.Get() == this)
        s_instance = {};
}

int InputManager::FillPlayerSlot(InputDevices device, int gamepadId)
{
    // These two refusals are silent, unlike the ones below. Asking twice for the same device
    // therefore fills one slot and returns -1 the second time.
    if (device == InputDevices::None || IsRegistered(device, gamepadId))
        return -1;
    auto slot = std::ranges::find_if(m_activeControls, [](const auto& set) { return !set; });
    if (slot == m_activeControls.end())
    {
        Engine::Log::Warning("Can't fill player slot.\nAll player slots already occupied.");
        return -1;
    }
    // The set is chosen and assigned before it moves into the array, so a failed choice leaves the
    // slot empty.
    std::unique_ptr<ControlSet> set = m_controlSetFiles.Choose(device, gamepadId, {}, m_serializer);
    if (!set)
    {
        Engine::Log::Warning("Can't fill player slot.\nCouldn't find a compatible ControlSet.");
        return -1;
    }
    set->Assign(gamepadId);
    *slot = std::move(set);
    // The distance from the start is the player index: with slots 0 and 1 taken and 2 empty, it is
    // 2.
    return static_cast<int>(slot - m_activeControls.begin());
}

void InputManager::ClearPlayerSlot(int playerIndex)
{
    if (!IsPlayerIndex(playerIndex))
    {
        Engine::Log::Error(Engine::Format("Can't clear ControlSet at playerIndex {0}.\nMax Index is {1}.",
                                          playerIndex, MAX_INDEX));
        return;
    }
    std::unique_ptr<ControlSet>& slot = m_activeControls[static_cast<std::size_t>(playerIndex)];
    if (!slot)
    {
        Engine::Log::Warning(
            Engine::Format("Can't clear ControlSet at playerIndex {0}.\nNo ControlSet loaded.", playerIndex));
        return;
    }
    // Until the routine resumes the slot counts as occupied and its device as registered, so
    // FillPlayerSlot can't reuse either earlier in the frame.
    StartRoutine(ClearAtEndOfFrame(slot));
}

ControlSet* InputManager::GetControlSet(int playerIndex)
{
    if (!IsPlayerIndex(playerIndex))
    {
        Engine::Log::Error(Engine::Format("Can't get ControlSet for player at index {0}.\nMax Index is {1}.",
                                          playerIndex, MAX_INDEX));
        return nullptr;
    }
    // The slot keeps ownership: a caller must not hold this pointer beyond the frame in which the
    // slot is cleared. An empty slot gives null without a message.
    return m_activeControls[static_cast<std::size_t>(playerIndex)].get();
}

Engine::Vector2 InputManager::GetAxisAction(int playerIndex, AxisActions action, bool sign)
{
    ControlSet* set = QuerySlot(playerIndex, "Can't get AxisAction for player {0}.", "Max Index is {1}.");
    if (!set)
        return {};
    Engine::Vector2 value = set->GetAxis(action);
    // The sign is taken per component, so (0.3, -0.7) becomes (1, -1).
    return sign ? Engine::Vector2(Sign(value.x), Sign(value.y)) : value;
}

bool InputManager::GetButtonAction(int playerIndex, ButtonActions action)
{
    ControlSet* set = QuerySlot(playerIndex, "Can't get ButtonAction for player {0}.", "Max index is {1}.");
    return set && set->GetButton(action);
}

Engine::KeyCode InputManager::GetAnyButtonDown(int playerIndex)
{
    ControlSet* set =
        QuerySlot(playerIndex, "Can't get AnyButtonDown for player at index {0}.", "Max index is {1}.");
    return set ? set->GetAnyKey(InputTypes::Press) : Engine::KeyCode::None;
}

Engine::KeyCode InputManager::GetAnyKeyDown(InputDevices device, int gamepadId)
{
    return ControlSet::GetAnyKey(InputTypes::Press, device, gamepadId);
}

Engine::KeyCode InputManager::ListenForInput(InputDevices& device, int& gamepadId)
{
    // Joystick numbers start at 1, so the count is also the last number to scan; ten names are cut
    // to 8.
    int joysticks = std::min(static_cast<int>(Engine::Input::GetJoystickNames().size()), MAX_GAMEPAD_INDEX);
    for (int joystick = 1; joystick <= joysticks; ++joystick)
    {
        Engine::KeyCode key = GetAnyKeyDown(InputDevices::Gamepad, joystick);
        if (key != Engine::KeyCode::None)
        {
            device = InputDevices::Gamepad;
            gamepadId = joystick;
            return key;
        }
    }
    device = InputDevices::None;
    gamepadId = -1;
    return Engine::KeyCode::None;
}

ControlSet* InputManager::QuerySlot(int playerIndex, std::string_view head, std::string_view maxLine)
{
    std::string text(head);
    if (!IsPlayerIndex(playerIndex))
    {
        // For index 4 the button query logs "Can't get ButtonAction for player 4." and, on the
        // next line, "Max index is 3."
        Engine::Log::Warning(Engine::Format(text + "\n" + std::string(maxLine), playerIndex, MAX_INDEX));
        return nullptr;
    }
    ControlSet* set = m_activeControls[static_cast<std::size_t>(playerIndex)].get();
    if (!set)
        Engine::Log::Warning(Engine::Format(text + "\nNo ControlSet loaded.", playerIndex));
    return set;
}

bool InputManager::IsRegistered(InputDevices device, int gamepadId) const
{
    // The gamepad number matters for gamepads only: gamepads 1 and 2 can hold separate slots,
    // while a second keyboard is refused whatever its gamepadId.
    return std::ranges::any_of(m_activeControls,
                               [device, gamepadId](const std::unique_ptr<ControlSet>& set)
                               {
                                   return set && set->DeviceType() == device &&
                                          (device != InputDevices::Gamepad || set->GamepadId() == gamepadId);
                               });
}

} // namespace Zemu::InputManagement
