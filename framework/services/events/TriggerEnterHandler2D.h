#pragma once

#include "framework/services/events/CollisionEventHandler.h"

#include "engine/physics/Collider2D.h"

namespace Zemu::Events
{

/// Raises OnCollision with the other collider when another 2D collider enters the trigger.
class TriggerEnterHandler2D
    : public CollisionEventHandler<TriggerEnterHandler2D, Engine::Collider2D, Engine::Collider2D*>
{
public:
    static void Describe(Engine::TypeBuilder<TriggerEnterHandler2D>& type);

    bool RequiresTrigger() const override { return true; }

protected:
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
};

} // namespace Zemu::Events
