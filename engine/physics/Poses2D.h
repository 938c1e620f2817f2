#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine
{

class Collider2D;
class Rigidbody2D;
class Transform;

namespace Detail
{

struct ChainLink2D;
struct Pose2D;

bool SamePose(const Pose2D& a, const Pose2D& b);
/// The transform's world position and turn about the view axis.
Pose2D ReadPose(const Transform& transform);
/// The nearest live rigid body at or above collider's object, enabled or not.
Rigidbody2D* NearestBody(const Collider2D& collider);
bool Same(const Vector3& a, const Vector3& b);
bool Same(const Quaternion& a, const Quaternion& b);
bool SameLocalPose(const Transform& transform, const ChainLink2D& link);
/// A turn about the view axis.
Quaternion ZTurn(float radians);

} // namespace Detail

} // namespace Engine
