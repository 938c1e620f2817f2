#pragma once

#include "engine/math/Vector2.h"

struct b2Vec2;
class b2Body;
class b2Fixture;

namespace Engine::Detail
{

struct BodyState2D;
struct ColliderState2D;
struct NativeBody2D;

b2Vec2 ToB2(const Vector2& v);
Vector2 FromB2(const b2Vec2& v);
b2Body* Native(NativeBody2D* body);
NativeBody2D* Handle(b2Body* body);
/// The record a fixture was made for.
ColliderState2D* StateOf(b2Fixture* fixture);
/// The record a solver body was made for.
BodyState2D* StateOf(b2Body* body);

} // namespace Engine::Detail
