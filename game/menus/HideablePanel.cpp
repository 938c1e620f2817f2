/*
 * Slides a UI panel between the places listed for its states. SetState only records the new state
 * and sets a flag; Update then looks up that state's values and moves the rectangle one step per
 * frame until it arrives, which raises OnTransitionFinish. Start puts the panel at its start state
 * without a slide and fetches the transform that all later movement depends on.
 */
#include "game/menus/HideablePanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void HideablePanel::StateValues::Describe(Engine::TypeBuilder<StateValues>& type)
{
    type.Field("_state", &StateValues::m_state)
        .Field("_posX", &StateValues::m_posX)
        .Field("_posY", &StateValues::m_posY);
}

void HideablePanel::Describe(Engine::TypeBuilder<HideablePanel>& type)
{
    type.Base<Engine::Behaviour>()
        .Requires<Engine::RectTransform>()
        .Field("_startState", &HideablePanel::m_startState)
        .Field("_stateValues", &HideablePanel::m_stateValues)
        .Field("_movementSpeed", &HideablePanel::m_movementSpeed);
}

void HideablePanel::SetState(States state)
{
    // Asking for the current state again starts no slide, and so raises no further finish event.
    if (state == m_state)
        return;
    m_state = state;
    m_inTransition = true;
}

void HideablePanel::Start()
{
    m_trans = GetComponent<Engine::RectTransform>();
    m_state = m_startState;
    Engine::RectTransform* rect = m_trans.Get();
    if (!rect || !PickValues())
        return;
    Engine::Vector2 target = TargetOffset();
    // Read before either offset is written, so that both corners are placed from the original
    // size.
    Engine::Vector2 size = rect->SizeDelta();
    rect->SetOffsetMin(target);
    rect->SetOffsetMax(target + size);
}

void HideablePanel::Update()
{
    if (Engine::Input::GetKeyDown(Engine::KeyCode::S))
        SetState(m_state == States::Hidden ? States::Shown : States::Hidden);
    if (m_inTransition && PickValues())
        Move();
}

bool HideablePanel::PickValues()
{
    auto found = std::ranges::find(m_stateValues, m_state, &StateValues::State);
    if (found != m_stateValues.end())
        m_currentValues = *found;
    if (m_currentValues)
        return true;
    Engine::Log::Error(GetSceneObject()->Name() +
                       " + No state values defined for state: " + Engine::EnumInfo::ToString(m_state));
    return false;
}

Engine::Vector2 HideablePanel::TargetOffset() const
{
    // Neither the transform nor the picked values are checked here; callers must have made sure of
    // both. With PosX 100, pivot 0.5 and width 200, the left offset is 100 - 0.5 * 200 = 0.
    Engine::RectTransform* rect = m_trans.Get();
    Engine::Vector2 size = rect->SizeDelta();
    return {m_currentValues->PosX() - rect->Pivot().x * size.x,
            m_currentValues->PosY() - rect->Pivot().y * size.y};
}

void HideablePanel::Move()
{
    Engine::RectTransform* rect = m_trans.Get();
    if (!rect)
        return;
    Engine::Vector2 target = TargetOffset();
    Engine::Vector2 from = rect->OffsetMin();
    float step = static_cast<float>(m_movementSpeed) * Engine::Time::DeltaTime();
    // Each axis takes the full step on its own: with 30 and 10 units to go and a step of 10, y
    // arrives after one frame and x after three. MoveTowards stops at the target, so the exact
    // comparison below can succeed.
    Engine::Vector2 to(Engine::Mathf::MoveTowards(from.x, target.x, step),
                       Engine::Mathf::MoveTowards(from.y, target.y, step));
    Engine::Vector2 moved = to - from;
    Engine::Vector2 upper = rect->OffsetMax();
    rect->SetOffsetMin(to);
    rect->SetOffsetMax(upper + moved);
    if (to != target)
        return;
    // Cleared before the event, so that a listener calling SetState can start the next slide.
    m_inTransition = false;
    OnTransitionFinish.Invoke(this);
}
