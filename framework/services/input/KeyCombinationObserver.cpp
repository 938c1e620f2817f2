/*
 * Turns a list of key actions into one event, tested anew in each Update.
 */
#include "framework/services/input/KeyCombinationObserver.h"

#include "engine/reflection/FieldCodec.h"

#include <algorithm>

namespace Zemu::InputManagement
{

void KeyCombinationObserver::Describe(Engine::TypeBuilder<KeyCombinationObserver>& type)
{
    type.Base<Engine::Behaviour>().Field("_actions", &KeyCombinationObserver::m_actions);
}

void KeyCombinationObserver::Update()
{
    // all_of is true for an empty list, so emptiness needs its own test.
    if (m_actions.empty() || !std::ranges::all_of(m_actions, &KeyAction::CheckConditions))
        return;
    onConditionsMet.Invoke();
}

} // namespace Zemu::InputManagement
