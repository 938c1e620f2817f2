/*
 * Casts a ray on each physics step, holds the bodies it accepts and pulls them in. A body held in
 * the last step stays held while the ray hits it, whereas a new one must pass Captures. Each held
 * body carries a MagnetEffector, which switches its gravity off, and Release removes it once the
 * ray misses. The outcome of the step then drives the sparks.
 */
#include "game/board/Magnet.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/FieldCodec.h"
#include "game/board/GridTile.h"
#include "game/board/MagnetEffector.h"

#include <algorithm>
#include <cmath>

using Engine::Mathf;

void Magnet::Describe(Engine::TypeBuilder<Magnet>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_hitMask", &Magnet::m_hitMask)
        .Field("_power", &Magnet::m_power)
        .Field("_sparks", &Magnet::m_sparks);
}

void Magnet::Awake()
{
    m_tile = GetComponent<GridTile>();
    m_sparkSprites.clear();
    if (Engine::SceneObject* sparks = m_sparks.Get())
        for (Engine::SpriteRenderer* sprite : sparks->GetComponentsInChildren<Engine::SpriteRenderer>(true))
            m_sparkSprites.emplace_back(sprite);
}

void Magnet::FixedUpdate()
{
    // Returning here keeps m_lastObjects, so bodies stay held during a turn, without pull, and are
    // checked again when it ends.
    if (GridTile* tile = m_tile.Get(); tile && tile->IsRotating())
        return;
    Engine::Vector2 direction(GetTransform()->Right());
    std::vector<Engine::RaycastHit2D> hits = Engine::Physics2D::RaycastAll(
        Engine::Vector2(GetTransform()->Position()), direction, RANGE, m_hitMask);
    std::vector<Engine::Ref<Engine::Rigidbody2D>> held;
    bool sparks = false;
    for (const Engine::RaycastHit2D& hit : hits)
    {
        auto* body = hit.collider->GetComponent<Engine::Rigidbody2D>();
        if (!body)
            continue;
        auto last = std::ranges::find(m_lastObjects, Engine::Ref<Engine::Rigidbody2D>(body));
        // Taking the body out of the old list marks it as still held; what remains after the loop
        // has left the ray and is released.
        if (last != m_lastObjects.end())
            m_lastObjects.erase(last);
        else if (Captures(*hit.collider, *body, hit.point, direction))
        {
            // Stops the body only if no other magnet holds it. The test has to come before the new
            // effector is added, or it would always find one.
            if (!body->GetComponent<MagnetEffector>())
                body->SetVelocity(Engine::Vector2::Zero());
            body->GetSceneObject()->AddComponent<MagnetEffector>()->Parent = this;
        }
        else
            continue;
        held.emplace_back(body);
        // The ray points away from the magnet, so a positive power pulls inwards.
        body->AddForce(-direction * m_power);
        sparks = true;
    }
    for (const Engine::Ref<Engine::Rigidbody2D>& body : m_lastObjects)
        if (body)
            Release(*body);
    m_lastObjects = std::move(held);
    UpdateSparks(sparks);
}

bool Magnet::Captures(const Engine::Collider2D& collider, const Engine::Rigidbody2D& body,
                      const Engine::Vector2& point, const Engine::Vector2& direction)
{
    Engine::Bounds bounds = collider.GetBounds();
    Engine::Vector2 center(bounds.center);
    float larger = std::max(bounds.extents.x, bounds.extents.y);
    float smaller = std::min(bounds.extents.x, bounds.extents.y);
    // Pushes the hit point into the collider by about half its size, so the distance left is
    // roughly how far the centre lies off the ray. For a box with extents of 0.5 hit 0.3 off
    // centre, the point is 0.58 away, the reach is 0.5 and the probe ends 0.3 from the centre.
    float reach = Engine::Vector2::Distance(point, center) > larger ? larger : smaller;
    Engine::Vector2 probe = point + direction * reach;
    Engine::Vector2 velocity = body.Velocity();
    float speed = std::max(std::fabs(velocity.x), std::fabs(velocity.y));
    // A resting body may be up to 1 off. A moving one gets 0.015 times its faster axis, within 0.1
    // to 2: at speed 10 that is 0.15, so an offset of 0.3 is refused.
    float captureDistance = speed < 0.001f ? 1.0f : Mathf::Clamp(speed * 0.015f, 0.1f, 2.0f);
    return Engine::Vector2::Distance(probe, center) < captureDistance;
}

void Magnet::Release(Engine::Rigidbody2D& body)
{
    // Other magnets may hold the same body, so only the effector that names this one goes.
    for (MagnetEffector* effector : body.GetComponents<MagnetEffector>())
        if (effector->Parent.Get() == this)
        {
            Engine::Object::Destroy(effector);
            break;
        }
    // A body held still may have fallen asleep and would not react to its gravity coming back.
    body.WakeUp();
}

bool Magnet::BlockedByPriority(const Engine::Rigidbody2D& body) const
{
    return std::ranges::any_of(body.GetComponents<MagnetEffector>(), [this](const MagnetEffector* effector)
                               { return effector->Parent.Get() != this && effector->Priority; });
}

void Magnet::ChangeAlpha(Engine::SpriteRenderer& sprite, float target, float speed)
{
    Engine::Color color = sprite.GetColor();
    color.a = Mathf::MoveTowards(color.a, target, speed * Engine::Time::FixedDeltaTime());
    sprite.SetColor(color);
}

void Magnet::SwitchSparkIndex()
{
    m_currentSparkIndex = m_currentSparkIndex == 0 ? 1 : 0;
}

// Two sprites take turns: the current one fades in while the other fades out, and the index flips
// at full alpha as long as a body is held. If the body is lost during a fade-in, that fade still
// completes before the sparks fade out.
void Magnet::UpdateSparks(bool showSparks)
{
    Engine::SceneObject* sparks = m_sparks.Get();
    auto index = static_cast<std::size_t>(m_currentSparkIndex);
    if (!sparks || index >= m_sparkSprites.size() || !m_sparkSprites[index])
        return;
    Engine::SpriteRenderer& current = *m_sparkSprites[index];
    if (!showSparks && m_allowFadeout)
    {
        ChangeAlpha(current, 0.0f, SPARK_FADE_SPEED);
        // The exact comparison relies on MoveTowards ending on the target itself, as does the one
        // with 1 below.
        if (current.GetColor().a == 0.0f)
        {
            SwitchSparkIndex();
            sparks->SetActive(false);
        }
        return;
    }
    if (!sparks->ActiveSelf())
    {
        sparks->SetActive(true);
        m_allowFadeout = false;
        // Starts from transparent, so no alpha left from the last showing flashes up.
        for (const Engine::Ref<Engine::SpriteRenderer>& sprite : m_sparkSprites)
            if (sprite)
            {
                Engine::Color color = sprite->GetColor();
                color.a = 0.0f;
                sprite->SetColor(color);
            }
    }
    for (std::size_t i = 0; i < m_sparkSprites.size(); ++i)
        if (m_sparkSprites[i])
            ChangeAlpha(*m_sparkSprites[i], i == index ? 1.0f : 0.0f, SPARK_FADE_SPEED);
    m_allowFadeout = current.GetColor().a == 1.0f;
    if (m_allowFadeout && showSparks)
        SwitchSparkIndex();
}
