#include "framework/services/registration/ZemuServicesTypes.h"

#include "framework/services/camera/CameraPositioner.h"
#include "framework/services/camera/CameraSettingApplier.h"
#include "framework/services/curves/SO_XInterpolationCurve.h"

#include "engine/reflection/TypeInfo.h"

namespace Zemu
{

void RegisterZemuServicesTypes()
{
    Engine::TypeInfo::Of<Cameras::CameraPositioner>();
    Engine::TypeInfo::Of<Cameras::CameraSettingApplier>();
    Engine::TypeInfo::Of<Curves::SO_XInterpolationCurve>();
}

} // namespace Zemu
