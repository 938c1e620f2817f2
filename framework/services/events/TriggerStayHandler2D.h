#pragma once

#include "framework/services/events/CollisionEventHandler.h"

#include "engine/physics/Collider2D.h"

namespace Zemu::Events
{

/// Raises OnCollision with the other collider when another 2D collider stays in the trigger (each physics
/// step).
class TriggerStayHandler2D
    : public CollisionEventHandler<TriggerStayHandler2D, Engine::Collider2D, Engine::Collider2D*>
{
public:
    static void Describe(Engine::TypeBuilder<TriggerStayHandler2D>& type);

    bool RequiresTrigger() const override { return true; }

protected:
    void OnTriggerStay2D(Engine::Collider2D* other) override;
};

} // namespace Zemu::Events
