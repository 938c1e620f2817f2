#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/input/KeyCode.h"

#include <vector>

namespace Engine
{
class Button;
} // namespace Engine

namespace Brindlet::UI
{

/// A key that clicks a button (the back buttons' Escape): each frame one of its keys goes down while the
/// button is interactable and every canvas group above it lets it, the button's click listeners are
/// raised. Only Escape buttons stay active: without Escape among its keys it disables itself for good.
class InputControlledUIButton : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<InputControlledUIButton>& type);

    const std::vector<Engine::KeyCode>& Keys() const { return m_keys; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    std::vector<Engine::KeyCode> m_keys;

    Engine::Ref<Engine::Button> m_button;
    bool m_offForGood = false;
};

} // namespace Brindlet::UI
