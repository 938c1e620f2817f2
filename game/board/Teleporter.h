#pragma once

#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"

#include <array>
#include <vector>

class GridTile;
class SoundHolder;

/// A portal: bodies that enter its trigger zone heading for its back are sent to its partner (the other
/// portal of the same index), which puts them out along its own x axis when there is room.
class Teleporter : public Engine::Behaviour
{
public:
    /// Furthest distance the exit ray looks for room.
    static constexpr float MAX_RANGE = 10.0f;
    static constexpr float RAY_OFFSET = 0.25f;
    /// A body falling at this vertical speed or faster is not sent.
    static constexpr float MAX_OBJECT_VELOCITY = 15.0f;

    static void Describe(Engine::TypeBuilder<Teleporter>& type);

    int Index() const { return m_index; }
    /// The exit direction: the portal's own x axis.
    Engine::Vector2 LookDirection() const;

    // Markers
    /// Shows the direct children whose flag the index's dot pattern sets.
    void SetDotMarkers();
    /// The three dot flags of index (1 shown): 1: 010, 2: 101, 3: 111, 4: 100, 5: 001, 6: 110, 7: 011,
    /// others 000.
    static std::array<bool, 3> GetDotStates(int index);

    // Sending (each physics step, bounds being the trigger zone's)
    /// Adds up to two bodies in the zone that are heading for the back closely enough.
    void GetContainedObjects(const Engine::Bounds& bounds);
    /// Offers the collected bodies to the partner; forgets those that left the zone.
    void CheckContainedObjects(const Engine::Bounds& bounds);

    // Receiving
    /// Puts collider's body out of this portal when there is room; false when it is not taken.
    bool ReceiveObject(Engine::Collider2D* collider);
    /// The free length in front of the portal; 0 while it holds bodies of its own.
    float GetAvailableSpace() const;
    /// Keeps collider from being sent until it has left the zone.
    void BlockObject(Engine::Collider2D* collider);
    /// Mutes the landing sound of collider's body for two physics steps.
    Engine::Routine SwitchSoundMonitorRoutine(Engine::Collider2D* collider);

    /// The partner; found at start among the scene's portals when the template does not set it.
    Engine::Ref<Teleporter> LinkedTeleporter;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    using ColliderList = std::vector<Engine::Ref<Engine::Collider2D>>;

    static bool Contains(const ColliderList& list, const Engine::Collider2D* collider);

    int m_index = 0;
    Engine::LayerMask m_rayMask;
    Engine::Ref<Engine::BoxCollider2D> m_backSideCollider;
    Engine::Ref<SoundHolder> m_sound;
    Engine::Transform* m_trans = nullptr;
    Engine::Ref<Engine::BoxCollider2D> m_triggerZone;
    std::array<Engine::Collider2D*, 2> m_overlapCheck{};
    ColliderList m_currentObjects;
    ColliderList m_blockedObjects;
    Engine::Ref<GridTile> m_tile;
    std::vector<Engine::Ref<Engine::Transform>> m_dotMarkers;
};
