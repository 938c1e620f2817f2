/*
 * Reports use of a dead or unset Ref by logging the message before throwing it, so the error is on
 * record even when a caller catches the exception.
 */
#include "engine/base/Ref.h"

#include "engine/base/MissingObjectError.h"
#include "engine/base/TypeName.h"
#include "engine/diagnostics/Log.h"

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
