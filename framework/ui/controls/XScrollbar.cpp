/*
 * Moves a scrollbar while its up or down button is pressed, and blocks the button that can go no
 * further. FixedUpdate turns the pressed button into a signed request, and the poller decides in
 * which steps it is applied. The scrollbar's value listener then updates the blocking.
 */
#include "framework/ui/controls/XScrollbar.h"

#include "framework/ui/controls/XButton.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>

namespace Zemu::UI
{

XScrollbar::XScrollbar() = default;

XScrollbar::~XScrollbar() = default;

void XScrollbar::Describe(Engine::TypeBuilder<XScrollbar>& type)
{
    type.Base<Engine::Behaviour>()
        .Requires<Engine::Scrollbar>()
        .DisallowMultiple()
        .Field("_upButton", &XScrollbar::m_upButton)
        .Field("_downButton", &XScrollbar::m_downButton)
        .Field("_scrollSpeed", &XScrollbar::m_scrollSpeed)
        .Field("_initialDelay", &XScrollbar::m_initialDelay)
        .Field("_repeatDelay", &XScrollbar::m_repeatDelay);
}

void XScrollbar::SetButtons(XButton* up, XButton* down)
{
    m_upButton = up;
    m_downButton = down;
    // Before Awake there is no scrollbar yet, and Awake does the first update itself.
    if (m_scrollbar)
        UpdateBlocking(m_scrollbar->Value());
}

float XScrollbar::ScrollSpeed() const
{
    float handle = m_scrollbar ? m_scrollbar->Size() : 0;
    // Scaling by the handle size makes long content, with its small handle, move by a smaller
    // share: speed 2, size 0.25 and a step of 0.02 s give 0.01.
    return m_scrollSpeed * handle * Engine::Time::FixedDeltaTime();
}

void XScrollbar::Awake()
{
    m_scrollbar = GetComponent<Engine::Scrollbar>();
    m_scrollPoller = std::make_unique<InputManagement::InputPoller<float>>(m_initialDelay, m_repeatDelay);
    if (!m_scrollbar)
        return;
    m_valueListener =
        m_scrollbar->OnValueChanged().AddListener([this](float value) { UpdateBlocking(value); });
    // The listener reacts to changes, so the starting value needs this call.
    UpdateBlocking(m_scrollbar->Value());
}

void XScrollbar::OnDestroy()
{
    if (m_scrollbar)
        m_scrollbar->OnValueChanged().RemoveListener(m_valueListener);
}

void XScrollbar::FixedUpdate()
{
    if (!m_scrollbar || !m_scrollPoller)
        return;
    bool up = m_upButton && m_upButton->IsPressed();
    bool down = m_downButton && m_downButton->IsPressed();
    // Up wins when both buttons are pressed.
    float request = up ? ScrollSpeed() : down ? -ScrollSpeed() : 0;
    float step = m_scrollPoller->Update(request);
    if (step != 0)
        m_scrollbar->SetValue(std::clamp(m_scrollbar->Value() + step, 0.0f, 1.0f));
}

void XScrollbar::UpdateBlocking(float value)
{
    // A handle of size 1 leaves nothing to scroll, so both buttons are blocked. Blocking also ends
    // a press, which stops the scrolling at either end.
    bool fits = m_scrollbar && m_scrollbar->Size() == 1;
    if (m_upButton)
        m_upButton->SetIsBlocked(fits || Engine::Mathf::Approximately(value, 1));
    if (m_downButton)
        m_downButton->SetIsBlocked(fits || Engine::Mathf::Approximately(value, 0));
}

} // namespace Zemu::UI
