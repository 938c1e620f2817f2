/*
 * Moves an object along with a target. The three update callbacks each compare updateLoop with
 * their own mode, so just one of them calls PerformUpdate, which does the work. Enabling also
 * performs a step whatever the mode, and other code can call it directly.
 */
#include "framework/services/scene/TransformFollow.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

#include <stdexcept>

namespace Zemu
{

using Engine::Quaternion;
using Engine::Vector3;

namespace
{
/// Offsets whose Euler angles are shorter than this (squared) turn nothing.
constexpr float NO_ROTATION_SQR = 1e-10f;
/// Running after components of the default order.
constexpr int FOLLOW_ORDER = 100;
} // namespace

void TransformFollow::Describe(Engine::TypeBuilder<TransformFollow>& type)
{
    const Engine::FieldAccess open = Engine::FieldAccess::Public;
    type.Base<Engine::Behaviour>()
        .Order(FOLLOW_ORDER)
        .Field("followTarget", &TransformFollow::followTarget, {}, open)
        .Field("updateLoop", &TransformFollow::updateLoop, {}, open)
        .Field("followRotation", &TransformFollow::followRotation, {}, open)
        .Field("rotationOffset", &TransformFollow::rotationOffset, {}, open)
        .Field("followPosition", &TransformFollow::followPosition, {}, open)
        .Field("globalPositionOffset", &TransformFollow::globalPositionOffset, {}, open)
        .Field("localPositionOffset", &TransformFollow::localPositionOffset, {}, open)
        .Method("PerformUpdate", &TransformFollow::PerformUpdate);
}

void TransformFollow::PerformUpdate()
{
    // Looked up at every step, so a target that goes missing leaves the follower where it is.
    Engine::Transform* target = followTarget.Get();
    if (!target)
        return;
    Engine::Transform* transform = GetTransform();
    // Rotation must come before position, because the local offset below is turned by the
    // follower's new rotation. An all-zero offset has to take the first branch: multiplied in, it
    // would make the whole rotation zero.
    if (followRotation)
        transform->SetRotation(HasNoRotationOffset() ? target->Rotation()
                                                     : target->Rotation() * rotationOffset);
    // For an unscaled follower turned 180 degrees about y, a local offset of (0, 0, 2) adds (0, 0,
    // -2) in world space, while the global offset is added unturned.
    if (followPosition)
        transform->SetPosition(target->Position() + globalPositionOffset +
                               transform->TransformVector(localPositionOffset));
}

void TransformFollow::FollowRelative(Engine::Transform* target)
{
    // Checked before any field is written, so a rejected target leaves the current settings as
    // they were.
    if (!Engine::IsAlive(target))
        throw std::invalid_argument("target");
    followTarget = target;
    followRotation = true;
    followPosition = true;
    rotationOffset = Quaternion::Inverse(target->Rotation());
    globalPositionOffset = Vector3::Zero();
    localPositionOffset = GetTransform()->Position() - target->Position();
}

void TransformFollow::Update()
{
    if (updateLoop == UpdateType::EachFrame)
        PerformUpdate();
}

void TransformFollow::FixedUpdate()
{
    if (updateLoop == UpdateType::EachPhysicsStep)
        PerformUpdate();
}

void TransformFollow::LateUpdate()
{
    if (updateLoop == UpdateType::AfterEachFrame)
        PerformUpdate();
}

bool TransformFollow::HasNoRotationOffset() const
{
    // The all-zero value is no rotation at all; it stands for "no offset".
    if (Quaternion::Dot(rotationOffset, rotationOffset) == 0)
        return true;
    return rotationOffset.EulerAngles().SqrMagnitude() < NO_ROTATION_SQR;
}

} // namespace Zemu
