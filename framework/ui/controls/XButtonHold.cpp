/*
 * Listens to a button's onPress to learn that a hold began, then checks the button's pressed flag
 * every frame to learn that it ended. The poller turns the held state into the moments at which
 * onHold is raised.
 */
#include "framework/ui/controls/XButtonHold.h"

#include "framework/ui/controls/XButton.h"

#include "engine/reflection/FieldCodec.h"

namespace Zemu::UI
{

XButtonHold::XButtonHold() : m_poller(m_initialDelay, m_repeatDelay) {}

void XButtonHold::Describe(Engine::TypeBuilder<XButtonHold>& type)
{
    type.Base<Engine::Behaviour>()
        .Requires<XButton>()
        .Field("_initialDelay", &XButtonHold::m_initialDelay)
        .Field("_repeatDelay", &XButtonHold::m_repeatDelay)
        .Field("onHold", &XButtonHold::onHold, {}, Engine::FieldAccess::Public);
}

XButton* XButtonHold::Button() const
{
    return m_button.Get();
}

void XButtonHold::SetButton(XButton* button)
{
    // Must run before m_button changes, because the listener is removed through the old button.
    Unsubscribe();
    m_button = button;
    Subscribe();
}

void XButtonHold::Awake()
{
    // The constructor built the poller from the default delays; this rebuilds it with the values
    // the fields hold now.
    m_poller = InputManagement::InputPoller<bool>(m_initialDelay, m_repeatDelay);
    SetButton(GetComponent<XButton>());
}

void XButtonHold::Update()
{
    XButton* button = Button();
    bool held = m_isHeld && button && button->IsPressed();
    // Once dropped, a hold needs a new onPress to start again.
    if (!held)
        m_isHeld = false;
    if (m_poller.Update(held))
        onHold.Invoke();
}

void XButtonHold::OnDestroy()
{
    Unsubscribe();
}

void XButtonHold::Subscribe()
{
    if (XButton* button = Button())
        m_pressListener = button->onPress.AddListener([this] { OnPress(); });
}

void XButtonHold::Unsubscribe()
{
    if (XButton* button = Button())
        button->onPress.RemoveListener(m_pressListener);
    m_pressListener = {};
}

} // namespace Zemu::UI
