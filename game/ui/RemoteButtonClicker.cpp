/*
 * Raises a button's click listeners, at once or after a delay. The delayed ways all end in the
 * plain Fire, which looks the button up only then.
 */
#include "game/ui/RemoteButtonClicker.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/routines/Wait.h"
#include "engine/ui/Button.h"

namespace Brindlet::UI
{

void RemoteButtonClicker::Describe(Engine::TypeBuilder<RemoteButtonClicker>& type)
{
    // The cast picks the Fire without a parameter, as the bare name would be ambiguous.
    type.Base<Engine::Behaviour>()
        .Field("_button", &RemoteButtonClicker::m_button)
        .Field("_autoClickDelay", &RemoteButtonClicker::m_autoClickDelay)
        .Method("Fire", static_cast<void (RemoteButtonClicker::*)()>(&RemoteButtonClicker::Fire));
}

void RemoteButtonClicker::Fire()
{
    // The listeners are raised without asking whether the button is interactable.
    if (Engine::Button* button = m_button.Get())
        button->OnClick().Invoke();
}

void RemoteButtonClicker::Fire(float delay)
{
    // Each call adds a routine of its own; one already waiting still fires.
    StartRoutine(FireAfter(delay));
}

void RemoteButtonClicker::OnEnable()
{
    StartRoutine(FireAfter(m_autoClickDelay));
}

Engine::Routine RemoteButtonClicker::FireAfter(float delay)
{
    co_await Engine::Wait::Seconds(delay);
    Fire();
}

} // namespace Brindlet::UI
