#pragma once

#include "framework/services/events/CollisionEventHandler.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace Zemu::Events
{

/// Raises OnCollision with the contact when a contact ends.
class CollisionExitHandler
    : public CollisionEventHandler<CollisionExitHandler, Engine::Collider, Engine::Collision>
{
public:
    static void Describe(Engine::TypeBuilder<CollisionExitHandler>& type);

    bool RequiresTrigger() const override { return false; }

protected:
    void OnCollisionExit(const Engine::Collision& collision) override;
};

} // namespace Zemu::Events
