#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Affine2D.h"
#include "engine/physics/Shape2D.h"

#include <vector>

class b2Body;
class b2Fixture;

namespace Engine
{

class Collider2D;
class Rigidbody2D;
class Transform;

namespace Detail
{

/// A place in the plane: a position and an angle in radians.
struct Pose2D
{
    Vector2 position;
    float angle = 0.0f;
};

struct BodyState2D;

/// One transform on the way from a collider up to the root, with the local pose it had.
struct ChainLink2D
{
    Transform* transform = nullptr;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

/// What the world keeps for one enabled collider.
struct ColliderState2D
{
    Collider2D* collider = nullptr;
    Transform* transform = nullptr;
    int id = 0;
    /// The solver body it is on, or null while not simulated.
    BodyState2D* body = nullptr;
    /// True when body is its own static body.
    bool ownBody = false;
    bool pending = false;
    int layer = 0;
    /// Its transform and every ancestor when the shapes were built; the first linksBelowBody of them lie
    /// below the body's object and shape the collider, the others only tell where it hangs.
    std::vector<ChainLink2D> chain;
    int linksBelowBody = 0;
    /// The body object's world scale when the shapes were built.
    Vector3 bodyScale;
    Affine2D toBody;
    /// The shapes that made fixtures, in body space, one per fixture.
    std::vector<Shape2D> shapes;
    std::vector<b2Fixture*> fixtures;
};

/// What the world keeps for one solver body: a rigid body's, or the own static body of one collider.
struct BodyState2D
{
    b2Body* body = nullptr;
    /// Null for a collider's own static body.
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    /// The transform's pose when it was last pushed or written.
    Pose2D read;
    /// The body's pose when it was last written to the transform.
    Pose2D written;
    std::vector<ColliderState2D*> colliders;
    bool massDirty = false;
    /// The transform's world scale, read once per push (at pass scaleStamp).
    Vector3 scale;
    unsigned scaleStamp = 0;
};

} // namespace Detail

} // namespace Engine
