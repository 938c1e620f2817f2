#pragma once

#include "framework/services/events/CollisionEventHandler.h"

#include "engine/physics/Collider.h"

namespace Zemu::Events
{

/// Raises OnCollision with the other collider when another collider stays in the trigger (each physics step).
class TriggerStayHandler
    : public CollisionEventHandler<TriggerStayHandler, Engine::Collider, Engine::Collider*>
{
public:
    static void Describe(Engine::TypeBuilder<TriggerStayHandler>& type);

    bool RequiresTrigger() const override { return true; }

protected:
    void OnTriggerStay(Engine::Collider* other) override;
};

} // namespace Zemu::Events
