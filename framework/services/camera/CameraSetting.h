#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>

namespace Engine
{
template <class T>
class TypeBuilder;
}

namespace Zemu::Cameras
{

/// One camera pose: world position, rotation and field of view.
class CameraSetting
{
public:
    CameraSetting() = default;
    CameraSetting(const Engine::Vector3& position, const Engine::Quaternion& rotation, float fieldOfView);
    /// eulerAngles in degrees.
    CameraSetting(const Engine::Vector3& position, const Engine::Vector3& eulerAngles, float fieldOfView);
    static void Describe(Engine::TypeBuilder<CameraSetting>& type);

    /// The rotation's Euler angles in degrees, each in 0..360.
    Engine::Vector3 EulerAngles() const { return rotation.EulerAngles(); }
    void SetEulerAngles(const Engine::Vector3& degrees) { rotation = Engine::Quaternion::Euler(degrees); }

    /// Positions within a squared distance of 1e-10, rotations with a dot product above 0.999999 (a rotation
    /// and its negated form differ) and exactly the same field of view.
    bool Equals(const CameraSetting& other) const;
    /// "Pos: (0.00, 1.00, -10.00), Rot: (0.00, 0.00, 0.00, 1.00), FOV: 60".
    std::string ToString() const;

    Engine::Vector3 position = Engine::Vector3::Zero();
    Engine::Quaternion rotation = Engine::Quaternion::Identity();
    /// Degrees; a negative value leaves the camera's field of view as it is.
    float fieldOfView = -1;
};

} // namespace Zemu::Cameras
