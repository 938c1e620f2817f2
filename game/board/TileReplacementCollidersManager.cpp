/*
 * Keeps a growing pool of square outlines that stand in for tiles while they turn. Register hooks
 * the pool to the rotation start of each tile in a grid; PlaceCollider then takes a free blocker,
 * fits it to the tile and leaves a one-time listener that undoes the swap when the rotation ends.
 * A blocker's own active flag is the only record of whether it is in use.
 */
#include "game/board/TileReplacementCollidersManager.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/reflection/FieldCodec.h"
#include "framework/core/extensions/ActionExtensions.h"
#include "game/board/GridTile.h"
#include "game/board/LevelGrid.h"

#include <cstdio>

void TileReplacementCollidersManager::Describe(Engine::TypeBuilder<TileReplacementCollidersManager>& type)
{
    type.Base<Engine::Behaviour>().Field("_colliderAmount",
                                         &TileReplacementCollidersManager::m_colliderAmount);
}

void TileReplacementCollidersManager::Awake()
{
    // This is only a starting stock; GetFreeReplacementCollider adds more when all are in use.
    for (int i = 0; i < m_colliderAmount; ++i)
        CreateReplacementCollider();
}

void TileReplacementCollidersManager::Register(LevelGrid& grid)
{
    // A blocker left active by an unfinished turn would go on counting as taken.
    for (const Engine::Ref<Engine::Transform>& blocker : m_blockingColliders)
        if (blocker)
            blocker->GetSceneObject()->SetActive(false);
    // The listeners hold a reference they can test, so a tile that turns after the pool is gone
    // does nothing here.
    Engine::Ref<TileReplacementCollidersManager> pool(this);
    for (const Engine::Ref<GridTile>& tile : grid.Tiles())
        if (tile)
            tile->onRotationStart.AddListener(
                [pool](GridTile* turning)
                {
                    if (pool)
                        pool->PlaceCollider(turning);
                });
}

void TileReplacementCollidersManager::PlaceCollider(GridTile* tile)
{
    Engine::Transform* blocker = GetFreeReplacementCollider();
    Engine::SceneObject* object = blocker->GetSceneObject();
    blocker->SetPosition(tile->Trans()->Position());
    // The outline is one unit wide, so the tile's scale stretches it to the tile: a scale of 2
    // gives a 2 by 2 square.
    blocker->SetLocalScale(tile->Scale());
    // Only crossings change layer, and only for this turn; the listener below puts the pool's
    // layer back before the blocker is reused.
    if (tile->Type() == TileTypes::X)
        object->SetLayer(Engine::LayerMask::NameToLayer("Tile Rotation"));
    // The blocker goes on before the tile's colliders go off, so there is no moment between these
    // calls with neither.
    object->SetActive(true);
    tile->SetCollidersActive(false);
    Engine::Ref<Engine::Transform> placed(blocker);
    Engine::Ref<TileReplacementCollidersManager> pool(this);
    Zemu::Extensions::ActionExtensions::AddOneTimeListener(tile->onRotationEnd,
                                                           [placed, pool](GridTile* ended)
                                                           {
                                                               if (placed && pool)
                                                               {
                                                                   placed->GetSceneObject()->SetLayer(
                                                                       pool->GetSceneObject()->Layer());
                                                                   placed->GetSceneObject()->SetActive(false);
                                                               }
                                                               // Stands outside the test, so the tile gets its
                                                               // colliders back even when the blocker or the pool
                                                               // no longer exists.
                                                               ended->SetCollidersActive(true);
                                                           });
}

Engine::Transform* TileReplacementCollidersManager::GetFreeReplacementCollider()
{
    for (const Engine::Ref<Engine::Transform>& blocker : m_blockingColliders)
        if (blocker && !blocker->GetSceneObject()->ActiveSelf())
            return blocker.Get();
    return CreateReplacementCollider();
}

Engine::Transform* TileReplacementCollidersManager::CreateReplacementCollider()
{
    char name[32];
    // Numbers follow the pool's size: with three blockers present the next is
    // "BlockingCollider_04".
    std::snprintf(name, sizeof name, "BlockingCollider_%02d",
                  static_cast<int>(m_blockingColliders.size()) + 1);
    Engine::SceneObject* object = Engine::SceneObject::Create(name, GetSceneObject());
    object->SetLayer(GetSceneObject()->Layer());
    // An edge collider is an open line, so the fifth point repeats the first to close the square.
    object->AddComponent<Engine::EdgeCollider2D>()->SetPoints(
        {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}});
    object->SetActive(false);
    m_blockingColliders.emplace_back(object->GetTransform());
    return object->GetTransform();
}
