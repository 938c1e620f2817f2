#include "framework/services/registration/ZemuServicesTypes.h"

#include "framework/services/curves/SO_XInterpolationCurve.h"

#include "engine/reflection/TypeInfo.h"

namespace Zemu
{

void RegisterZemuServicesTypes()
{
    Engine::TypeInfo::Of<Curves::SO_XInterpolationCurve>();
}

} // namespace Zemu
