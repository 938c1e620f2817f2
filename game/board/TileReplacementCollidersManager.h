#pragma once

#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

class GridTile;
class LevelGrid;

/// The pool of square blocking colliders of the game scene: while a tile turns, one of them takes the
/// place of the tile's own colliders, so that nothing outside can enter it.
class TileReplacementCollidersManager : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<TileReplacementCollidersManager>& type);

    /// Frees every blocking collider and places one for each turn of grid's tiles from now on.
    void Register(LevelGrid& grid);
    /// Puts a free blocking collider in tile's place for its current turn and switches the tile's own
    /// colliders off until the turn ends.
    void PlaceCollider(GridTile* tile);
    /// The first inactive blocking collider, or a new one.
    Engine::Transform* GetFreeReplacementCollider();
    /// A new inactive blocking collider "BlockingCollider_NN" under the pool, on the pool's layer.
    Engine::Transform* CreateReplacementCollider();

protected:
    void Awake() override;

private:
    int m_colliderAmount = 0;
    std::vector<Engine::Ref<Engine::Transform>> m_blockingColliders;
};
