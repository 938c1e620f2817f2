#pragma once

// Sections: the entries (buttons, axes), construction, the set's description, queries, key scans.

#include "framework/services/input/AxisActions.h"
#include "framework/services/input/ButtonActions.h"
#include "framework/services/input/InputDevices.h"
#include "framework/services/input/InputTypes.h"

#include "engine/input/KeyCode.h"
#include "engine/input/KeyStates.h"
#include "engine/math/Vector2.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Zemu::InputManagement
{

class ControlSetSerializer;

/// One device's mapping of the abstract actions to keys, gamepad buttons and named gamepad axes, as a
/// control-set file describes it. A gamepad set reads the joystick it was bound to by Assign.
class ControlSet
{
public:
    static constexpr int FIRST_GAMEPAD_BUTTON = Engine::KeyStates::FIRST_JOYSTICK_BUTTON;
    static constexpr int GAMEPAD_BUTTON_AMOUNT = Engine::KeyStates::JOYSTICK_BUTTON_AMOUNT;
    static constexpr int KEYBOARD_FIRST = 8;
    static constexpr int KEYBOARD_LAST = 313;
    /// Keys the keyboard scan passes over.
    static constexpr std::array<Engine::KeyCode, 1> KEYBOARD_IGNORE = {Engine::KeyCode::Escape};

    /// A button action bound to a key and an alternative key: key codes in a keyboard set, button numbers
    /// (0 to 19) in a gamepad set.
    class ButtonAction
    {
    public:
        ButtonAction() = default;
        ButtonAction(ButtonActions action, InputTypes input, int key, int altKey = -1)
            : m_actionType(action), m_inputType(input), m_key(key), m_altKey(altKey)
        {
        }

        ButtonActions ActionType() const { return m_actionType; }
        InputTypes InputType() const { return m_inputType; }
        int Key() const { return m_key; }
        int AltKey() const { return m_altKey; }
        /// Overwrites the alternative key when isAltKey is set, else the key.
        void Rebind(int key, bool isAltKey = false) { (isAltKey ? m_altKey : m_key) = key; }

    private:
        ButtonActions m_actionType = ButtonActions::Menu_OK;
        InputTypes m_inputType = InputTypes::Press;
        int m_key = 0;
        int m_altKey = 0;
    };

    /// An axis action; its kind says how it is read.
    class AxisAction
    {
    public:
        virtual ~AxisAction() = default;
        AxisActions ActionType() const { return m_actionType; }

    protected:
        explicit AxisAction(AxisActions action) : m_actionType(action) {}

    private:
        AxisActions m_actionType;
    };

    /// Two named gamepad axes ("Joy" + joystick number + "_Axis" + id) with a deadzone and inversions.
    class GamepadAxis : public AxisAction
    {
    public:
        explicit GamepadAxis(AxisActions action = AxisActions::Menu_Move, std::string idX = {},
                             std::string idY = {}, float deadZone = 0, bool invertX = false,
                             bool invertY = false)
            : AxisAction(action), m_idX(std::move(idX)), m_idY(std::move(idY)), m_deadzone(deadZone),
              m_invertX(invertX), m_invertY(invertY)
        {
        }

        const std::string& IdX() const { return m_idX; }
        const std::string& IdY() const { return m_idY; }
        float Deadzone() const { return m_deadzone; }
        bool InvertX() const { return m_invertX; }
        bool InvertY() const { return m_invertY; }
        void Rebind(std::string axisX, std::string axisY)
        {
            m_idX = std::move(axisX);
            m_idY = std::move(axisY);
        }

    private:
        std::string m_idX;
        std::string m_idY;
        float m_deadzone;
        bool m_invertX;
        bool m_invertY;
    };

    /// Four keys held for the directions.
    class KeyboardAxis : public AxisAction
    {
    public:
        explicit KeyboardAxis(AxisActions action = AxisActions::Menu_Move,
                              Engine::KeyCode up = Engine::KeyCode::None,
                              Engine::KeyCode down = Engine::KeyCode::None,
                              Engine::KeyCode left = Engine::KeyCode::None,
                              Engine::KeyCode right = Engine::KeyCode::None)
            : AxisAction(action), m_up(up), m_down(down), m_left(left), m_right(right)
        {
        }

        Engine::KeyCode Up() const { return m_up; }
        Engine::KeyCode Down() const { return m_down; }
        Engine::KeyCode Left() const { return m_left; }
        Engine::KeyCode Right() const { return m_right; }

    private:
        Engine::KeyCode m_up;
        Engine::KeyCode m_down;
        Engine::KeyCode m_left;
        Engine::KeyCode m_right;
    };

    ControlSet() = default;

    // Description
    const std::string& Name() const { return m_name; }
    InputDevices DeviceType() const { return m_deviceType; }
    /// A text a joystick's name must contain for the set to fit it; empty for sets that fit any joystick.
    const std::string& GamepadName() const { return m_gamepadName; }
    bool Custom() const { return m_custom; }
    /// The joystick the set reads (from 1); -1 until assigned.
    int GamepadId() const { return m_gamepadId; }
    /// In file order.
    const std::vector<std::unique_ptr<AxisAction>>& GetAxisActions() const { return m_axisActions; }
    const std::vector<ButtonAction>& GetButtonActions() const { return m_buttonActions; }

    /// Binds the set to a joystick number.
    void Assign(int gamepadId = 1) { m_gamepadId = gamepadId; }

    // Queries for this frame (the first entry of an action counts)
    /// The action's key, or else its alternative key, shows the entry's input type; false with a warning
    /// when the set does not bind the action.
    bool GetButton(ButtonActions action) const;
    /// Each component -1 to 1; (0, 0) with a warning when the set does not bind the action, and for a
    /// gamepad set bound to no joystick.
    Engine::Vector2 GetAxis(AxisActions action) const;

    // Key scans
    /// The first key of the set's device and joystick in that state, or KeyCode::None.
    Engine::KeyCode GetAnyKey(InputTypes interactionType) const;
    /// Gamepad: buttons 0 to 19 of joystick gamepadId (0 for any joystick); keyboard: keys 8 to 313 but
    /// Escape, in ascending order. KeyCode::None when nothing shows the state, for another device, or for a
    /// joystick number that has no key codes.
    static Engine::KeyCode GetAnyKey(InputTypes interactionType, InputDevices deviceType, int gamepadId = 0);

private:
    friend class ControlSetSerializer;

    /// The concrete key of a bound key or button number, or KeyCode::None (also for a gamepad set bound to
    /// no joystick with key codes).
    Engine::KeyCode ConcreteKey(int key) const;
    Engine::Vector2 ReadGamepadAxis(const GamepadAxis& axis) const;

    std::string m_name;
    InputDevices m_deviceType = InputDevices::None;
    std::string m_gamepadName;
    bool m_custom = false;
    int m_gamepadId = -1;
    std::vector<std::unique_ptr<AxisAction>> m_axisActions;
    std::vector<ButtonAction> m_buttonActions;
};

} // namespace Zemu::InputManagement
