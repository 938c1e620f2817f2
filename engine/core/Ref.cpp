/*
 * Reports a failed Ref access: logs a message naming the type and throws it as MissingObjectError,
 * so the call never returns.
 */
#include "engine/core/Ref.h"

#include "engine/core/MissingObjectError.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/TypeName.h"

namespace Engine::Detail
{

void ThrowMissingObject(const std::type_info& type)
{
    std::string message = "Ref<" + TypeName::Of(type) +
                          ">: the object has been destroyed or was never set; test the Ref before using it.";
    Log::Error(message);
    throw MissingObjectError(message);
}

} // namespace Engine::Detail
