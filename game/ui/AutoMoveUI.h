#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace Engine
{
class RectTransform;
} // namespace Engine

namespace Brindlet::UI
{

/// A rectangle that slides in from an offset: made, it stands at its place moved by the start offset, and a
/// move (at each enabling when asked) brings it to its place over the move duration, eased by smoothstep,
/// game time. A duration of 0 puts it there at once.
class AutoMoveUI : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<AutoMoveUI>& type);

    /// Stops a move, puts the rectangle at its place plus the start offset and moves it to its place after
    /// delay seconds.
    void MoveToTarget(float delay);
    /// Puts the rectangle at its place at once.
    void PlaceAtTarget();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Routine Move(float delay);

    Engine::Vector2 m_startOffset;
    float m_moveDuration = 1;
    bool m_moveWhenEnabled = false;
    float m_whenEnabledDelay = 0;

    Engine::Vector2 m_targetPosition;
    Engine::Ref<Engine::RectTransform> m_rect;
};

} // namespace Brindlet::UI
