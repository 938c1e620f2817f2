/*
 * Declares the forwarder for beginning contacts between solid colliders, built on the shared base
 * that filters by layer.
 */
#pragma once

#include "framework/services/events/CollisionEventHandler.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace Zemu::Events
{

/// Raises OnCollision with the contact when a contact begins.
class CollisionEnterHandler
    : public CollisionEventHandler<CollisionEnterHandler, Engine::Collider, Engine::Collision>
{
public:
    static void Describe(Engine::TypeBuilder<CollisionEnterHandler>& type);

    // Awake compares this with the collider's trigger flag and warns when they differ.
    bool RequiresTrigger() const override { return false; }

protected:
    void OnCollisionEnter(const Engine::Collision& collision) override;
};

} // namespace Zemu::Events
