#pragma once

#include "framework/services/events/CollisionEventHandler.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace Zemu::Events
{

/// Raises OnCollision with the contact when a 2D contact ends.
class CollisionExitHandler2D
    : public CollisionEventHandler<CollisionExitHandler2D, Engine::Collider2D, Engine::Collision2D>
{
public:
    static void Describe(Engine::TypeBuilder<CollisionExitHandler2D>& type);

    bool RequiresTrigger() const override { return false; }

protected:
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;
};

} // namespace Zemu::Events
