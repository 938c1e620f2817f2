/*
 * Holds a camera pose as a value, with the rotation kept as a quaternion even when it is built
 * from Euler angles. Equals uses tolerances so that tiny rounding differences do not count as a
 * new pose, and ToString gives the text used in log messages.
 */
#include "framework/services/camera/CameraSetting.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/PropertyInfo.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/text/Format.h"

namespace Zemu::Cameras
{

namespace
{
/// Positions closer than this (squared) are the same.
constexpr float SAME_POSITION_SQR = 1e-10f;
/// Rotations whose dot product exceeds this are the same.
constexpr float SAME_ROTATION_DOT = 0.999999f;
} // namespace

CameraSetting::CameraSetting(const Engine::Vector3& newPosition, const Engine::Quaternion& newRotation,
                             float newFieldOfView)
    : position(newPosition), rotation(newRotation), fieldOfView(newFieldOfView)
{
}

CameraSetting::CameraSetting(const Engine::Vector3& newPosition, const Engine::Vector3& eulerAngles,
                             float newFieldOfView)
    : CameraSetting(newPosition, Engine::Quaternion::Euler(eulerAngles), newFieldOfView)
{
}

void CameraSetting::Describe(Engine::TypeBuilder<CameraSetting>& type)
{
    type.Field("position", &CameraSetting::position, {}, Engine::FieldAccess::Public)
        .Field("rotation", &CameraSetting::rotation, {}, Engine::FieldAccess::Public)
        .Field("fieldOfView", &CameraSetting::fieldOfView, {}, Engine::FieldAccess::Public);
}

bool CameraSetting::Equals(const CameraSetting& other) const
{
    // Positions 0.001 apart give a squared distance of 1e-6 and so differ. For unit quaternions
    // the dot limit allows an angle of roughly 0.16 degrees. Fields of view of -1 and -2 differ,
    // although both leave the camera's value alone.
    return (position - other.position).SqrMagnitude() < SAME_POSITION_SQR &&
           Engine::Quaternion::Dot(rotation, other.rotation) > SAME_ROTATION_DOT &&
           fieldOfView == other.fieldOfView;
}

std::string CameraSetting::ToString() const
{
    return Engine::Format("Pos: {0}, Rot: {1}, FOV: {2}", Engine::PropertyInfo::ValueText(position),
                          Engine::PropertyInfo::ValueText(rotation), fieldOfView);
}

} // namespace Zemu::Cameras
