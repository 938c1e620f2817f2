#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Brindlet::UI
{

/// A delayed click of a button: enabled, it waits its auto-click delay (game time, at least until the next
/// frame) and raises the button's click listeners.
class RemoteButtonClicker : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<RemoteButtonClicker>& type);

    /// Raises the button's click listeners; nothing without a button.
    void Fire();
    /// The same after delay seconds of game time.
    void Fire(float delay);

protected:
    void OnEnable() override;

private:
    Engine::Routine FireAfter(float delay);

    Engine::Ref<Engine::Button> m_button;
    float m_autoClickDelay = 0;
};

} // namespace Brindlet::UI
