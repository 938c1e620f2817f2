#pragma once

#include "framework/services/input/InputPoller.h"

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/events/ListenerList.h"

namespace Zemu::UI
{

class XButton;

/// Repeats onHold while its button is held: in the first frame of the hold, again after the initial delay
/// and then every repeat delay (game time), until the button is released or the pointer leaves it.
class XButtonHold : public Engine::Behaviour
{
public:
    XButtonHold();

    static void Describe(Engine::TypeBuilder<XButtonHold>& type);

    XButton* Button() const;
    void SetButton(XButton* button);

    Engine::ListenerList<> onHold;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Marks the button held (it listens to the button's press).
    void OnPress() { m_isHeld = true; }
    /// Marks it not held; the hold ends through the button's pressed flag.
    void OnRelease() { m_isHeld = false; }
    void Subscribe();
    void Unsubscribe();

    float m_initialDelay = 1;
    float m_repeatDelay = 0.1f;
    InputManagement::InputPoller<bool> m_poller;
    bool m_isHeld = false;
    Engine::Ref<XButton> m_button;
    Engine::ListenerId m_pressListener;
};

} // namespace Zemu::UI
