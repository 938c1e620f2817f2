/*
 * Moves bodies between two linked portals. In each physics step a portal collects colliders from
 * its trigger zone into m_currentObjects, then offers them to its partner, whose ReceiveObject
 * checks the room, places the body and redirects its velocity. Each portal also keeps
 * m_blockedObjects, colliders it must not send for now; without it a body that has just come out
 * could be sent straight back. Awake has to fill the cached transform and zone before any of this
 * runs.
 */
#include "game/board/Teleporter.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/core/SceneManager.h"
#include "game/board/GridTile.h"
#include "game/board/RigidBodySoundMonitor.h"
#include "game/sound/SoundHolder.h"

#include <algorithm>

void Teleporter::Describe(Engine::TypeBuilder<Teleporter>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_index", &Teleporter::m_index)
        .Field("_rayMask", &Teleporter::m_rayMask)
        .Field("_backSideCollider", &Teleporter::m_backSideCollider)
        .Field("_sound", &Teleporter::m_sound)
        .Field("LinkedTeleporter", &Teleporter::LinkedTeleporter, {}, Engine::FieldAccess::Public);
}

void Teleporter::Awake()
{
    m_trans = GetTransform();
    m_triggerZone = GetComponent<Engine::BoxCollider2D>();
    m_tile = GetComponentInParent<GridTile>(true);
    m_currentObjects.clear();
    m_blockedObjects.clear();
    SetDotMarkers();
}

void Teleporter::Start()
{
    // The link may come from the template or from the partner's Start, since the search below sets
    // both ends at once.
    if (LinkedTeleporter)
        return;
    for (Teleporter* other : Engine::SceneManager::FindObjectsOfType<Teleporter>())
        if (other != this && other->m_index == m_index)
        {
            LinkedTeleporter = other;
            other->LinkedTeleporter = this;
            return;
        }
}

Engine::Vector2 Teleporter::LookDirection() const
{
    return Engine::Vector2(GetTransform()->Right());
}

std::array<bool, 3> Teleporter::GetDotStates(int index)
{
    switch (index)
    {
    case 1:
        return {false, true, false};
    case 2:
        return {true, false, true};
    case 3:
        return {true, true, true};
    case 4:
        return {true, false, false};
    case 5:
        return {false, false, true};
    case 6:
        return {true, true, false};
    case 7:
        return {false, true, true};
    default:
        return {false, false, false};
    }
}

void Teleporter::SetDotMarkers()
{
    m_dotMarkers.clear();
    std::array<bool, 3> states = GetDotStates(m_index);
    for (int i = 0; i < GetTransform()->ChildCount(); ++i)
    {
        Engine::Transform* marker = GetTransform()->GetChild(i);
        m_dotMarkers.emplace_back(marker);
        // The position is tested first, so children from the fourth on are hidden without reading
        // past the three flags.
        marker->GetSceneObject()->SetActive(i < 3 && states[static_cast<std::size_t>(i)]);
    }
}

void Teleporter::FixedUpdate()
{
    Engine::BoxCollider2D* zone = m_triggerZone.Get();
    if (!zone)
        return;
    Engine::Bounds bounds = zone->GetBounds();
    GetContainedObjects(bounds);
    GridTile* tile = m_tile.Get();
    // Collecting goes on while the tile turns, but sending waits until it has stopped. A portal
    // without a tile has no such wait.
    if (!tile || !tile->IsRotating())
        CheckContainedObjects(bounds);
}

bool Teleporter::Contains(const ColliderList& list, const Engine::Collider2D* collider)
{
    return std::ranges::any_of(list, [collider](const Engine::Ref<Engine::Collider2D>& entry)
                               { return entry.Get() == collider; });
}

void Teleporter::GetContainedObjects(const Engine::Bounds& bounds)
{
    float angle = m_triggerZone ? m_triggerZone->GetTransform()->EulerAngles().z : 0.0f;
    int found = Engine::Physics2D::OverlapBoxNonAlloc(
        Engine::Vector2(bounds.center), Engine::Vector2(bounds.extents), angle, m_overlapCheck, m_rayMask);
    for (int i = 0; i < found; ++i)
    {
        Engine::Collider2D* collider = m_overlapCheck[static_cast<std::size_t>(i)];
        auto* body = collider->GetComponent<Engine::Rigidbody2D>();
        if (!body || Contains(m_currentObjects, collider))
            continue;
        Engine::ColliderDistance2D gap = Engine::Physics2D::Distance(m_backSideCollider.Get(), collider);
        // Distance and speed are compared by their squares: a gap of 0.5 admits a body with a
        // speed of 0.5 or more, whatever its direction.
        if (gap.isValid && gap.distance * gap.distance <= body->Velocity().SqrMagnitude())
            m_currentObjects.emplace_back(collider);
    }
}

void Teleporter::CheckContainedObjects(const Engine::Bounds& bounds)
{
    // An entry that is blocked or refused stays in the list and is tried again in the next step;
    // one that is taken, gone or out of the zone is erased, and erase supplies the next iterator.
    for (auto entry = m_currentObjects.begin(); entry != m_currentObjects.end();)
    {
        Engine::Collider2D* collider = entry->Get();
        if (collider && collider->GetBounds().Intersects(bounds))
        {
            Teleporter* partner = LinkedTeleporter.Get();
            if (!Contains(m_blockedObjects, collider) && partner && partner->ReceiveObject(collider))
                entry = m_currentObjects.erase(entry);
            else
                ++entry;
            continue;
        }
        // Leaving the zone lifts the block, so the body can be sent when it enters again.
        std::erase_if(m_blockedObjects, [collider](const Engine::Ref<Engine::Collider2D>& blocked)
                      { return blocked.Get() == collider; });
        entry = m_currentObjects.erase(entry);
    }
    // Covers blocked colliders that are not in the collected list, such as a body received from
    // the partner, and drops empty references.
    std::erase_if(m_blockedObjects, [&bounds](const Engine::Ref<Engine::Collider2D>& blocked)
                  { return !blocked || !blocked->GetBounds().Intersects(bounds); });
}

// Runs on the receiving portal, called by the sender, so LinkedTeleporter here is the portal that
// the body comes from.
bool Teleporter::ReceiveObject(Engine::Collider2D* collider)
{
    auto* body = collider ? collider->GetComponent<Engine::Rigidbody2D>() : nullptr;
    if (!body)
        return false;
    Engine::Bounds bounds = collider->GetBounds();
    float size = Engine::Vector2(bounds.Size()).Magnitude();
    // The size is the diagonal of the bounds, which covers the body at any rotation: bounds of 0.6
    // by 0.8 give 1.0 and need at least 1.05 of free length.
    if (size > GetAvailableSpace() - 0.05f)
        return false;
    if (std::abs(body->Velocity().y) >= MAX_OBJECT_VELOCITY)
    {
        // The block goes to the sender, which then stops offering this body until it leaves the
        // zone. It changes the sender's blocked list, not the list the sender is walking through.
        // A refusal for lack of room sets no block and is retried.
        if (Teleporter* sender = LinkedTeleporter.Get())
            sender->BlockObject(collider);
        return false;
    }
    if (SoundHolder* sound = m_sound.Get())
        sound->Play(0.0f);
    // The sudden change of velocity below could otherwise pass for a landing in the body's sound
    // monitor.
    StartRoutine(SwitchSoundMonitorRoutine(collider));
    Engine::Vector2 exit = LookDirection();
    body->SetPosition(Engine::Vector2(m_trans->Position()) + exit * (RAY_OFFSET * size));
    // Turns the body so that its up axis points along the exit.
    float turn = Engine::Vector2::SignedAngle(Engine::Vector2(body->GetTransform()->Up()), exit);
    body->SetRotation(body->Rotation() + turn);
    // The speed is kept and only the direction changes: a body falling at (0, -4) leaves a portal
    // facing +x at (4, 0).
    body->SetVelocity(exit * body->Velocity().Magnitude());
    BlockObject(collider);
    return true;
}

float Teleporter::GetAvailableSpace() const
{
    // One live collected collider is enough to report no room, which makes ReceiveObject refuse.
    if (std::ranges::any_of(m_currentObjects, [](const Engine::Ref<Engine::Collider2D>& entry)
                            { return entry.Get() != nullptr; }))
        return 0.0f;
    Engine::Vector2 exit = LookDirection();
    // The ray starts 0.25 behind the portal's position, and that length is taken off again below:
    // a hit at 1.25 leaves 1.0 free.
    Engine::Vector2 origin = Engine::Vector2(m_trans->Position()) - exit * RAY_OFFSET;
    Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(origin, exit, MAX_RANGE, m_rayMask);
    return hit ? hit.distance - RAY_OFFSET : MAX_RANGE;
}

void Teleporter::BlockObject(Engine::Collider2D* collider)
{
    if (collider && !Contains(m_blockedObjects, collider))
        m_blockedObjects.emplace_back(collider);
}

Engine::Routine Teleporter::SwitchSoundMonitorRoutine(Engine::Collider2D* collider)
{
    // The monitor is held by reference and tested again after the wait, because it may be gone by
    // then.
    Engine::Ref<RigidBodySoundMonitor> monitor(collider ? collider->GetComponent<RigidBodySoundMonitor>()
                                                        : nullptr);
    if (!monitor)
        co_return;
    monitor->Muted = true;
    co_await Engine::Wait::Seconds(2.0f * Engine::Time::FixedDeltaTime());
    if (monitor)
        monitor->Muted = false;
}
