#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace Zemu
{

/// Makes its object follow another one's rotation and position, each frame, each physics step or after
/// all updates of each frame. Its callbacks run after those of components of the default order.
class TransformFollow : public Engine::Behaviour
{
public:
    /// In which update the follower moves.
    enum class UpdateType : std::int32_t
    {
        EachFrame = 1,
        EachPhysicsStep = 2,
        AfterEachFrame = 3,
    };

    static void Describe(Engine::TypeBuilder<TransformFollow>& type);

    /// One follow step; nothing without a target.
    void PerformUpdate();
    /// Follows target from now on, keeping the present offset to it; a null target throws
    /// std::invalid_argument "target".
    void FollowRelative(Engine::Transform* target);

    /// The object to follow; nothing happens while it is missing.
    Engine::Ref<Engine::Transform> followTarget;
    UpdateType updateLoop = UpdateType::AfterEachFrame;
    bool followRotation = true;
    /// Multiplied onto the target's rotation on the right; all zero (the default) counts as no offset.
    Engine::Quaternion rotationOffset{0, 0, 0, 0};
    bool followPosition = true;
    /// In world space.
    Engine::Vector3 globalPositionOffset = Engine::Vector3::Zero();
    /// In the follower's own space: turned and scaled by its transform.
    Engine::Vector3 localPositionOffset = Engine::Vector3::Zero();

protected:
    void OnEnable() override { PerformUpdate(); }
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    /// True when rotationOffset turns nothing worth applying (its Euler angles are zero).
    bool HasNoRotationOffset() const;
};

} // namespace Zemu

ENGINE_ENUM(Zemu::TransformFollow::UpdateType, EachFrame, EachPhysicsStep, AfterEachFrame)
