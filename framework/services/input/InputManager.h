#pragma once

#include "framework/services/input/AxisActions.h"
#include "framework/services/input/ButtonActions.h"
#include "framework/services/input/ControlSet.h"
#include "framework/services/input/ControlSetFiles.h"
#include "framework/services/input/ControlSetSerializer.h"
#include "framework/services/input/InputDevices.h"

#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <array>
#include <memory>
#include <string_view>

namespace Zemu::InputManagement
{

/// Gives each of up to four player slots a control set and answers the players' queries. The control-set
/// files are read from the resources at creation, once. Its messages are plain lines. Player indices run from
/// 0 to 3; a negative index counts as one above 3. The first live manager is the instance; a later one
/// destroys itself at creation.
class InputManager : public Engine::Behaviour
{
public:
    static constexpr int MAX_PLAYERS = 4;
    static constexpr const char* GENERIC_INPUT_DEVICE = ControlSetFiles::GENERIC;
    /// The highest joystick number with key codes of its own.
    static constexpr int MAX_GAMEPAD_INDEX = 8;
    /// The resource folder of the control-set files.
    static constexpr const char* CONTROL_SETS_FOLDER = "ControlSets/";

    static void Describe(Engine::TypeBuilder<InputManager>& type);

    /// The live manager, or null.
    static InputManager* Instance() { return s_instance.Get(); }

    // Player slots
    /// Puts a set for the device (joystick gamepadId for a gamepad) into the first empty slot and returns
    /// the slot; -1 for no device, a device already in a slot, no empty slot or no fitting set.
    int FillPlayerSlot(InputDevices device, int gamepadId = 1);
    /// Empties the slot at the end of this frame: queries in the rest of it still see the set.
    void ClearPlayerSlot(int playerIndex);
    /// The slot's set, or null (empty slot, or an error for an index outside 0 to 3).
    ControlSet* GetControlSet(int playerIndex);

    // Player queries (a warning and a neutral value for a bad index or an empty slot)
    /// With sign, each component becomes -1, 0 or 1.
    Engine::Vector2 GetAxisAction(int playerIndex, AxisActions action, bool sign = false);
    bool GetButtonAction(int playerIndex, ButtonActions action);
    /// The first key of the player's device that went down this frame, or KeyCode::None.
    Engine::KeyCode GetAnyButtonDown(int playerIndex);

    // Devices
    Engine::KeyCode GetAnyKeyDown(InputDevices device, int gamepadId = 0);
    /// The first gamepad button that went down this frame, scanning joysticks from 1, with its device and
    /// joystick number; KeyCode::None, device None and gamepadId -1 when there is none. Keyboards are not
    /// scanned.
    Engine::KeyCode ListenForInput(InputDevices& device, int& gamepadId);

    const ControlSetFiles& GetControlSetFiles() const { return m_controlSetFiles; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The slot's set for a query, or null after the query's warning.
    /// head names the query with the index as {0}; maxLine gives the highest index as {1}.
    ControlSet* QuerySlot(int playerIndex, std::string_view head, std::string_view maxLine);
    bool IsRegistered(InputDevices device, int gamepadId) const;
    static bool IsPlayerIndex(int playerIndex) { return playerIndex >= 0 && playerIndex < MAX_PLAYERS; }

    static inline Engine::Ref<InputManager> s_instance;

    ControlSetFiles m_controlSetFiles;
    ControlSetSerializer m_serializer;
    std::array<std::unique_ptr<ControlSet>, MAX_PLAYERS> m_activeControls;
};

} // namespace Zemu::InputManagement
