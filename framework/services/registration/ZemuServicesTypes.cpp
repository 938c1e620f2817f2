#include "framework/services/registration/ZemuServicesTypes.h"

namespace Zemu
{

void RegisterZemuServicesTypes() {}

} // namespace Zemu
