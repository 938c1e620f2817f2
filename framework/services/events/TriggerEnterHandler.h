#pragma once

#include "framework/services/events/CollisionEventHandler.h"

#include "engine/physics/Collider.h"

namespace Zemu::Events
{

/// Raises OnCollision with the other collider when another collider enters the trigger.
class TriggerEnterHandler
    : public CollisionEventHandler<TriggerEnterHandler, Engine::Collider, Engine::Collider*>
{
public:
    static void Describe(Engine::TypeBuilder<TriggerEnterHandler>& type);

    bool RequiresTrigger() const override { return true; }

protected:
    void OnTriggerEnter(Engine::Collider* other) override;
};

} // namespace Zemu::Events
