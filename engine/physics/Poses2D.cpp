/*
 * Reads poses from transforms, compares them and finds the body a collider belongs to. The
 * comparisons are exact, without a tolerance, so even the smallest change in a component counts as
 * a different pose.
 */
#include "engine/physics/Poses2D.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsRecords2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

namespace Engine::Detail
{

bool SamePose(const Pose2D& a, const Pose2D& b)
{
    return a.position.x == b.position.x && a.position.y == b.position.y && a.angle == b.angle;
}

Pose2D ReadPose(const Transform& transform)
{
    Vector3 position = transform.Position();
    // The angle is that of the turned right axis seen in the xy plane, in radians from -pi to pi.
    // A quarter turn takes right to (0, 1), and atan2(1, 0) is pi / 2.
    Vector3 right = transform.Rotation() * Vector3::Right();
    return {{position.x, position.y}, std::atan2(right.y, right.x)};
}

Rigidbody2D* NearestBody(const Collider2D& collider)
{
    for (SceneObject* object = collider.GetSceneObject(); object; object = object->Parent())
        if (Rigidbody2D* body = object->GetComponent<Rigidbody2D>())
            return body;
    return nullptr;
}

bool Same(const Vector3& a, const Vector3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool Same(const Quaternion& a, const Quaternion& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

bool SameLocalPose(const Transform& transform, const ChainLink2D& link)
{
    return Same(transform.LocalPosition(), link.position) && Same(transform.LocalRotation(), link.rotation) &&
           Same(transform.LocalScale(), link.scale);
}

Quaternion ZTurn(float radians)
{
    // A quaternion holds the sine and cosine of half the angle.
    return {0.0f, 0.0f, std::sin(radians * 0.5f), std::cos(radians * 0.5f)};
}

} // namespace Engine::Detail
