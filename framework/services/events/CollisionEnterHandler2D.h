#pragma once

#include "framework/services/events/CollisionEventHandler.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace Zemu::Events
{

/// Raises OnCollision with the contact when a 2D contact begins.
class CollisionEnterHandler2D
    : public CollisionEventHandler<CollisionEnterHandler2D, Engine::Collider2D, Engine::Collision2D>
{
public:
    static void Describe(Engine::TypeBuilder<CollisionEnterHandler2D>& type);

    bool RequiresTrigger() const override { return false; }

protected:
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
};

} // namespace Zemu::Events
