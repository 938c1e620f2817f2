#pragma once

#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/SpriteRenderer.h"

#include <vector>

class GridTile;

/// Marks the tile above it as locked while enabled; its sprite renderers are the lock's screws, which
/// pulse when a press meets the lock.
class LockedModifier : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<LockedModifier>& type);

    /// Swells every screw to 1.5 times and back over 0.25 s; ignored while a pulse runs or without screws.
    void VisualizeLock();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<GridTile> m_tile;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_screws;
    bool m_isVisualizingLock = false;
    Engine::Vector3 m_originalScale = Engine::Vector3::One();
};
