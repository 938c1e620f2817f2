#pragma once

#include "engine/math/Vector2.h"

class b2Body;
class b2Fixture;

namespace Engine
{

struct Shape2D;

namespace Detail
{

struct ColliderState2D;

bool Finite(const Vector2& v);
/// A fixture on body for one of state's shapes, or null when the solver could not take the shape.
b2Fixture* CreateFixture(b2Body& body, ColliderState2D& state, const Shape2D& shape);

} // namespace Detail

} // namespace Engine
