/*
 * Locks the parent tile by setting its isLocked flag for as long as this component is enabled, and
 * registers itself so the tile can ask for a pulse. Enabling also collects the screws and the
 * scale that the pulse works from.
 */
#include "game/board/LockedModifier.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "framework/core/math/ZemuMath.h"
#include "game/board/GridTile.h"

#include <cmath>

void LockedModifier::Describe(Engine::TypeBuilder<LockedModifier>& type)
{
    type.Base<Engine::Behaviour>();
}

void LockedModifier::OnEnable()
{
    m_tile = GetComponentInParent<GridTile>(true);
    if (GridTile* tile = m_tile.Get())
    {
        tile->isLocked = true;
        tile->SetLockedModifier(this);
    }
    m_screws.clear();
    for (Engine::SpriteRenderer* screw : GetComponentsInChildren<Engine::SpriteRenderer>(true))
        m_screws.emplace_back(screw);
    // The first screw's scale stands for all of them; a pulse writes one common scale to every
    // screw.
    if (!m_screws.empty())
        m_originalScale = m_screws.front()->GetTransform()->LocalScale();
}

void LockedModifier::OnDisable()
{
    if (GridTile* tile = m_tile.Get())
        tile->isLocked = false;
}

void LockedModifier::VisualizeLock()
{
    if (m_isVisualizingLock || m_screws.empty())
        return;
    m_isVisualizingLock = true;
    // The callbacks run after this method has returned, so they hold a reference they can test in
    // case the component is gone.
    Engine::Ref<LockedModifier> self(this);
    auto pulse = [self](const float& value)
    {
        if (!self)
            return;
        // The value runs from 0 to pi, so the factor goes from 1 to 1.5 at the middle and back to
        // 1.
        Engine::Vector3 scale = self->m_originalScale * (1.0f + 0.5f * std::sin(value));
        for (const Engine::Ref<Engine::SpriteRenderer>& screw : self->m_screws)
            if (screw)
                screw->GetTransform()->SetLocalScale(scale);
    };
    auto finish = [self]
    {
        if (self)
            self->m_isVisualizingLock = false;
    };
    Engine::RoutineHandle handle = Zemu::Helpers::ZemuMath::AutoLerp(
        0.0f, Engine::Mathf::PI, 0.25f, pulse, Zemu::InterpolationType::Smooth, 0.0f, finish);
    // Without a routine runner nothing pulses; the next press may try again.
    if (!handle)
        m_isVisualizingLock = false;
}
