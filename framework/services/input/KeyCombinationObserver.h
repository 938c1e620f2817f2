#pragma once

#include "framework/services/input/KeyAction.h"

#include "engine/core/Behaviour.h"
#include "engine/events/ListenerList.h"

#include <vector>

namespace Zemu::InputManagement
{

/// Raises onConditionsMet in every frame in which all of its key actions hold (never without actions).
class KeyCombinationObserver : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<KeyCombinationObserver>& type);

    const std::vector<KeyAction>& Actions() const { return m_actions; }

    Engine::ListenerList<> onConditionsMet;

protected:
    void Update() override;

private:
    std::vector<KeyAction> m_actions;
};

} // namespace Zemu::InputManagement
