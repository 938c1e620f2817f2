/*
 * Sends failed assertions to one process-wide handler, held in an atomic so that it can be swapped
 * while other threads assert. The pointer is never null, because installing null puts the logging
 * and aborting default back, so AssertFailed calls it unchecked.
 */
#include "engine/diagnostics/Assert.h"

#include "engine/diagnostics/Log.h"

#include <atomic>
#include <cstdlib>

namespace Engine
{

namespace
{

void LogAndAbort(const char* expression, const char* message, const char* file, int line)
{
    Log::Error(std::string("Assertion failed: ") + expression + " (" + message + ") at " + file + ":" +
               std::to_string(line));
    std::abort();
}

std::atomic<AssertHandler> s_handler{&LogAndAbort};

} // namespace

AssertHandler SetAssertHandler(AssertHandler handler)
{
    return s_handler.exchange(handler ? handler : &LogAndAbort);
}

namespace Detail
{

void AssertFailed(const char* expression, const char* message, const char* file, int line)
{
    // Handlers get an empty string in place of a null message.
    s_handler.load()(expression, message ? message : "", file, line);
}

void AssertFailed(const char* expression, const std::string& message, const char* file, int line)
{
    AssertFailed(expression, message.c_str(), file, line);
}

} // namespace Detail

} // namespace Engine
