/*
 * Rethrows the stored exception to find out its type; error must hold one, since rethrowing a null
 * exception_ptr is undefined behaviour.
 */
#include "engine/diagnostics/ExceptionText.h"

namespace Engine
{

std::string ExceptionText(const std::exception_ptr& error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& exception)
    {
        return exception.what();
    }
    catch (...)
    {
        return "unknown error";
    }
}

} // namespace Engine
