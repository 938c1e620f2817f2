/*
 * Compares the connection state with the last one announced and raises the event only on a
 * difference. Both the event and that state are static, so all instances share them.
 */
#include "game/input/GamepadConnectionManager.h"

#include "engine/reflection/FieldCodec.h"
#include "game/input/XboxInput.h"

namespace Brindlet::Input
{

void GamepadConnectionManager::Describe(Engine::TypeBuilder<GamepadConnectionManager>& type)
{
    type.Base<Engine::Behaviour>().DisallowMultiple();
}

void GamepadConnectionManager::FixedUpdate()
{
    bool connected = XboxInput::GamepadConnected();
    if (connected == m_lastConnection)
        return;
    m_lastConnection = connected;
    GamepadConnectionChanged.Invoke(connected);
}

} // namespace Brindlet::Input
