#pragma once

#include "framework/services/events/CollisionEventHandler.h"

#include "engine/physics/Collider.h"

namespace Zemu::Events
{

/// Raises OnCollision with the other collider when another collider leaves the trigger.
class TriggerExitHandler
    : public CollisionEventHandler<TriggerExitHandler, Engine::Collider, Engine::Collider*>
{
public:
    static void Describe(Engine::TypeBuilder<TriggerExitHandler>& type);

    bool RequiresTrigger() const override { return true; }

protected:
    void OnTriggerExit(Engine::Collider* other) override;
};

} // namespace Zemu::Events
