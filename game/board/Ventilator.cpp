/*
 * Each physics step turns the blade, casts a ray from the fan along this object's x axis and
 * pushes the body it hits. The body is remembered until the next step, so that losing the push can
 * be noticed.
 */
#include "game/board/Ventilator.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflection/FieldCodec.h"
#include "game/board/MagnetEffector.h"

void Ventilator::Describe(Engine::TypeBuilder<Ventilator>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_fan", &Ventilator::m_fan)
        .Field("_hitMask", &Ventilator::m_hitMask)
        .Field("_power", &Ventilator::m_power);
}

void Ventilator::Awake()
{
    m_trans = GetTransform();
}

void Ventilator::FixedUpdate()
{
    Engine::Transform* fan = m_fan.Get();
    if (!fan)
        return;
    // A power of 10 turns the blade by -350 degrees per second.
    fan->Rotate(Engine::Vector3(0, 0, 1),
                m_power * ROTATION_SPEED_MULTIPLER * Engine::Time::FixedDeltaTime());
    Engine::Vector2 direction(m_trans->Right());
    Engine::RaycastHit2D hit =
        Engine::Physics2D::Raycast(Engine::Vector2(fan->Position()), direction, RANGE, m_hitMask);
    Engine::Rigidbody2D* body = hit ? hit.collider->GetComponent<Engine::Rigidbody2D>() : nullptr;
    if (body && !body->GetComponent<MagnetEffector>())
        body->AddForce(direction * m_power);
    Engine::Rigidbody2D* last = m_lastObject.Get();
    // A sleeping body is not simulated, so one that has left the ray is woken to respond to the
    // missing push.
    if (last && last != body)
        last->WakeUp();
    m_lastObject = body;
}
