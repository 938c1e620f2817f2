/*
 * A pointer press sets off an enabled bomb, which sends a ray each way along both axes and pushes
 * the bodies it meets. It then disables itself, its graphic and its colliders, so another press
 * does nothing until it is enabled again.
 */
#include "game/board/Bomb.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflection/FieldCodec.h"

void Bomb::Describe(Engine::TypeBuilder<Bomb>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_force", &Bomb::m_force)
        .Field("_hitMask", &Bomb::m_hitMask)
        .Field("_graphic", &Bomb::m_graphic);
}

void Bomb::Awake()
{
    m_directions = {Engine::Vector2::Left(), Engine::Vector2::Right(), Engine::Vector2::Up(),
                    Engine::Vector2::Down()};
}

void Bomb::OnPointerDown(const Engine::PointerEventData& pointer)
{
    (void)pointer;
    Explode();
}

void Bomb::Explode()
{
    if (!IsActiveAndEnabled())
        return;
    for (const Engine::Vector2& direction : m_directions)
        Blast(direction);
    SetEnabled(false);
    if (Engine::SpriteRenderer* graphic = m_graphic.Get())
        graphic->SetEnabled(false);
    for (Engine::Collider2D* collider : GetComponentsInChildren<Engine::Collider2D>(true))
        if (collider->GetComponentInParent<Bomb>(true) == this)
            collider->SetEnabled(false);
}

void Bomb::Blast(const Engine::Vector2& direction)
{
    Engine::Vector2 origin(GetTransform()->Position());
    for (const Engine::RaycastHit2D& hit : Engine::Physics2D::RaycastAll(origin, direction, RANGE, m_hitMask))
    {
        Bomb* owner = hit.collider->GetComponentInParent<Bomb>(true);
        // The ray starts at the bomb's own position, so its own colliders must not stop it.
        if (owner == this)
            continue;
        // Another bomb ends the blast, as does a collider without a rigidbody on the same object;
        // pushed bodies let it continue.
        if (owner)
            return;
        auto* body = hit.collider->GetComponent<Engine::Rigidbody2D>();
        if (!body)
            return;
        body->AddForce(direction * m_force, Engine::ForceMode2D::Impulse);
    }
}
