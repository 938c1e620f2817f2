/*
 * Builds the log text for exceptions that Run caught. The subject's static type picks the
 * overload: a component is logged with its prefix and passed along as the log's context, a
 * subsystem by its class name alone.
 */
#include "engine/core/CallbackGuard.h"

#include "engine/core/EngineSystem.h"

#include "engine/base/Object.h"
#include "engine/base/TypeName.h"
#include "engine/diagnostics/ExceptionText.h"
#include "engine/diagnostics/Log.h"

#include <typeinfo>

namespace Engine
{

std::string CallbackGuard::Prefix(const Object& component)
{
    // typeid on a reference gives the concrete class, so a Mover passed as Object still prints
    // "Mover".
    return TypeName::Of(typeid(component)) + " [" + component.Name() + "]: ";
}

void CallbackGuard::Report(const Object& component, std::string_view callback,
                           const std::exception_ptr& error)
{
    Log::Error(Prefix(component) + std::string(callback) + " stopped with an error: " + ExceptionText(error),
               &component);
}

void CallbackGuard::Report(const EngineSystem& system, std::string_view hook, const std::exception_ptr& error)
{
    Log::Error(TypeName::Of(typeid(system)) + ": " + std::string(hook) +
               " stopped with an error: " + ExceptionText(error));
}

} // namespace Engine
