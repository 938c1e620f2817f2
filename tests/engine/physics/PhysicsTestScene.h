#pragma once

// Small builders for physics tests: objects with a body and colliders placed in one call.

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <string>
#include <vector>

namespace PhysicsTest
{

inline Engine::SceneObject* Place(const std::string& name, const Engine::Vector2& position,
                                  Engine::SceneObject* parent = nullptr)
{
    Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
    object->GetTransform()->SetPosition(position);
    return object;
}

/// A dynamic ball of radius at position.
inline Engine::Rigidbody2D* Ball(const Engine::Vector2& position, float radius = 0.25f,
                                 Engine::SceneObject* parent = nullptr)
{
    Engine::SceneObject* object = Place("Ball", position, parent);
    object->SetTag("Ball");
    object->AddComponent<Engine::CircleCollider2D>()->SetRadius(radius);
    return object->AddComponent<Engine::Rigidbody2D>();
}

/// A box collider of size at position, without a body of its own.
inline Engine::BoxCollider2D* Box(const Engine::Vector2& position, const Engine::Vector2& size,
                                  Engine::SceneObject* parent = nullptr)
{
    auto* box = Place("Box", position, parent)->AddComponent<Engine::BoxCollider2D>();
    box->SetSize(size);
    return box;
}

/// An edge collider through points, without a body of its own.
inline Engine::EdgeCollider2D* Edge(std::vector<Engine::Vector2> points,
                                    Engine::SceneObject* parent = nullptr,
                                    const Engine::Vector2& position = {})
{
    auto* edge = Place("Edge", position, parent)->AddComponent<Engine::EdgeCollider2D>();
    edge->SetPoints(std::move(points));
    return edge;
}

/// A new root object with component T, placed in the world.
template <class T>
T* Placed(const std::string& name, const Engine::Vector3& position,
          const Engine::Vector3& scale = Engine::Vector3::One(),
          const Engine::Quaternion& rotation = Engine::Quaternion::Identity())
{
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetRotation(rotation);
    object->GetTransform()->SetLocalScale(scale);
    return object->AddComponent<T>();
}

inline Engine::Vector2 Position(const Engine::Component* component)
{
    return Engine::Vector2(component->GetTransform()->Position());
}

} // namespace PhysicsTest
