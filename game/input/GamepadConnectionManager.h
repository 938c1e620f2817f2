#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"

namespace Brindlet::Input
{

/// Watches on every physics step whether a gamepad is connected and announces each change once.
class GamepadConnectionManager : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<GamepadConnectionManager>& type);

    /// Raised with true when a gamepad became connected, with false when the last one went.
    static inline Engine::Event<bool> GamepadConnectionChanged;

protected:
    void FixedUpdate() override;

private:
    /// The state last announced; no gamepad until one is seen.
    static inline bool m_lastConnection = false;
};

} // namespace Brindlet::Input
