#pragma once

#include "framework/services/input/InputPoller.h"

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/events/ListenerList.h"

#include <memory>

namespace Engine
{
class Scrollbar;
}

namespace Zemu::UI
{

class XButton;

/// An up and a down button for the scrollbar on its object: they scroll while held (at once, again after
/// an initial delay, then at every repeat delay) and are blocked at their ends of the bar, both when the
/// content fits.
class XScrollbar : public Engine::Behaviour
{
public:
    XScrollbar();
    ~XScrollbar() override;

    static void Describe(Engine::TypeBuilder<XScrollbar>& type);

    void SetButtons(XButton* up, XButton* down);
    /// The value a held button moves the bar by per physics step: the scroll speed times the handle's size
    /// times the step's length.
    float ScrollSpeed() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void UpdateBlocking(float value);

    Engine::Ref<XButton> m_upButton;
    Engine::Ref<XButton> m_downButton;
    float m_scrollSpeed = 5;
    float m_initialDelay = 0.3f;
    float m_repeatDelay = 0.1f;
    Engine::Ref<Engine::Scrollbar> m_scrollbar;
    std::unique_ptr<InputManagement::InputPoller<float>> m_scrollPoller;
    Engine::ListenerId m_valueListener{};
};

} // namespace Zemu::UI
