/*
 * Translates between engine and Box2D types. Vectors are copied, while body handles are the same
 * pointer under another type.
 */
#include "engine/physics/Box2DConversions.h"

#include "engine/physics/PhysicsRecords2D.h"

#include <box2d/box2d.h>

namespace Engine::Detail
{

b2Vec2 ToB2(const Vector2& v)
{
    return {v.x, v.y};
}

Vector2 FromB2(const b2Vec2& v)
{
    return {v.x, v.y};
}

b2Body* Native(NativeBody2D* body)
{
    return reinterpret_cast<b2Body*>(body);
}

NativeBody2D* Handle(b2Body* body)
{
    return reinterpret_cast<NativeBody2D*>(body);
}

// The user data must hold a ColliderState2D pointer, since the cast checks nothing; fixture must
// not be null.
ColliderState2D* StateOf(b2Fixture* fixture)
{
    return reinterpret_cast<ColliderState2D*>(fixture->GetUserData().pointer);
}

BodyState2D* StateOf(b2Body* body)
{
    return reinterpret_cast<BodyState2D*>(body->GetUserData().pointer);
}

} // namespace Engine::Detail
