/*
 * Defers the start report by a frame: Initialize notes the frame count, and PollInput raises the
 * event once that count has been passed.
 */
#include "engine/ads/AdService.h"

#include "engine/core/Runtime.h"

namespace Engine
{

AdService& AdService::Current()
{
    return Runtime::Current().System<AdService>();
}

void AdService::Initialize()
{
    if (m_state != State::NotStarted)
        return;
    m_state = State::Starting;
    m_startFrame = Runtime::Current().FrameCount();
}

void AdService::PollInput()
{
    if (m_state != State::Starting || Runtime::Current().FrameCount() <= m_startFrame)
        return;
    // Set before the event, so handlers already see Initialized.
    m_state = State::Initialized;
    Initialized.Invoke(true, AdServiceError{});
}

} // namespace Engine
