/*
 * Registers Transform by asking for its type entry; the result is unused.
 */
#include "engine/core/CoreTypes.h"

#include "engine/core/Transform.h"

namespace Engine
{

void RegisterCoreTypes()
{
    TypeInfo::Of<Transform>();
}

} // namespace Engine
