#pragma once

#include "framework/services/events/CollisionEventHandler.h"

#include "engine/physics/Collider2D.h"

namespace Zemu::Events
{

/// Raises OnCollision with the other collider when another 2D collider leaves the trigger.
class TriggerExitHandler2D
    : public CollisionEventHandler<TriggerExitHandler2D, Engine::Collider2D, Engine::Collider2D*>
{
public:
    static void Describe(Engine::TypeBuilder<TriggerExitHandler2D>& type);

    bool RequiresTrigger() const override { return true; }

protected:
    void OnTriggerExit2D(Engine::Collider2D* other) override;
};

} // namespace Zemu::Events
