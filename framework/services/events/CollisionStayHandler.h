#pragma once

#include "framework/services/events/CollisionEventHandler.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace Zemu::Events
{

/// Raises OnCollision with the contact when a contact lasts (each physics step).
class CollisionStayHandler
    : public CollisionEventHandler<CollisionStayHandler, Engine::Collider, Engine::Collision>
{
public:
    static void Describe(Engine::TypeBuilder<CollisionStayHandler>& type);

    bool RequiresTrigger() const override { return false; }

protected:
    void OnCollisionStay(const Engine::Collision& collision) override;
};

} // namespace Zemu::Events
