/*
 * Slides a UI rectangle from an offset position to its resting place. Awake records the position
 * the rectangle has at that moment as the target, and every later move or placement aims at that
 * record. Awake therefore has to run first: until then the rectangle reference is empty and the
 * public methods return without effect.
 */
#include "game/ui/AutoMoveUI.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/routines/Wait.h"
#include "engine/ui/RectTransform.h"

namespace Brindlet::UI
{

void AutoMoveUI::Describe(Engine::TypeBuilder<AutoMoveUI>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_startOffset", &AutoMoveUI::m_startOffset)
        .Field("_moveDuration", &AutoMoveUI::m_moveDuration)
        .Field("_moveWhenEnabled", &AutoMoveUI::m_moveWhenEnabled)
        .Field("_whenEnabledDelay", &AutoMoveUI::m_whenEnabledDelay)
        .Method("MoveToTarget", &AutoMoveUI::MoveToTarget)
        .Method("PlaceAtTarget", &AutoMoveUI::PlaceAtTarget);
}

void AutoMoveUI::MoveToTarget(float delay)
{
    Engine::RectTransform* rect = m_rect.Get();
    if (!rect)
        return;
    // An earlier Move has to end first, or two routines would write the position in the same
    // frames.
    StopAllRoutines();
    rect->SetAnchoredPosition(m_targetPosition + m_startOffset);
    StartRoutine(Move(delay));
}

void AutoMoveUI::PlaceAtTarget()
{
    if (Engine::RectTransform* rect = m_rect.Get())
        rect->SetAnchoredPosition(m_targetPosition);
}

void AutoMoveUI::Awake()
{
    auto* rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    m_rect = rect;
    if (!rect)
        return;
    // Read before the offset is added; the other way round the offset would become part of the
    // target.
    m_targetPosition = rect->AnchoredPosition();
    rect->SetAnchoredPosition(m_targetPosition + m_startOffset);
}

void AutoMoveUI::OnEnable()
{
    if (m_moveWhenEnabled)
        MoveToTarget(m_whenEnabledDelay);
}

Engine::Routine AutoMoveUI::Move(float delay)
{
    if (delay > 0)
        co_await Engine::Wait::Seconds(delay);
    if (!m_rect)
        co_return;
    // Read after the delay, so the slide begins wherever the rectangle stands by then.
    Engine::Vector2 start = m_rect->AnchoredPosition();
    if (m_moveDuration <= 0)
    {
        m_rect->SetAnchoredPosition(m_targetPosition);
        co_return;
    }
    // With a duration of 1, an elapsed time of 0.25 gives an eased share of 0.25 * 0.25 * (3 -
    // 0.5) = 0.156.
    float elapsed = 0;
    while (elapsed < m_moveDuration && m_rect)
    {
        co_await Engine::Wait::NextFrame();
        elapsed += Engine::Time::DeltaTime();
        float eased = Engine::Mathf::SmoothStep(0, 1, elapsed / m_moveDuration);
        m_rect->SetAnchoredPosition(start + (m_targetPosition - start) * eased);
    }
}

} // namespace Brindlet::UI
