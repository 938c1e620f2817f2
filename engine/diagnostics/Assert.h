#pragma once

#include <string>

namespace Engine
{

/// Receives a failed assertion; the default handler logs an error and aborts.
/// A replacement that returns lets the caller go on with its neutral result.
using AssertHandler = void (*)(const char* expression, const char* message, const char* file, int line);

/// Installs handler for every later failed assertion (null restores the default); returns the previous one.
AssertHandler SetAssertHandler(AssertHandler handler);

namespace Detail
{
/// Hands a failed assertion to the installed handler.
void AssertFailed(const char* expression, const char* message, const char* file, int line);
void AssertFailed(const char* expression, const std::string& message, const char* file, int line);
} // namespace Detail

} // namespace Engine

/// Checks a programmer's assumption in every build; message is a C string or a std::string.
#define ENGINE_ASSERT(condition, message)                                                                    \
    do                                                                                                       \
    {                                                                                                        \
        if (!(condition))                                                                                    \
            ::Engine::Detail::AssertFailed(#condition, message, __FILE__, __LINE__);                         \
    } while (false)
