#pragma once

#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"
#include "engine/events/Event.h"
#include "engine/physics/Rigidbody2D.h"

/// A goal, on its trigger collider: a ball entering it wins, and a ball that entered rising is held
/// once it falls back.
class EndTile : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<EndTile>& type);

    /// A collider tagged "Ball" entered the goal.
    Engine::Event<> onBallEnter;

    void OnTriggerEnter2D(Engine::Collider2D* other) override;

protected:
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::Rigidbody2D> m_ball;
};
