#pragma once

#include "engine/diagnostics/LogLevel.h"

#include <string>

namespace Engine
{

class Object;

/// One line written to the log.
struct LogEntry
{
    LogLevel level = LogLevel::Info;
    std::string message;
    /// The object the line is about; only compared, never dereferenced by sinks after the call.
    const Object* context = nullptr;
    /// The context's name at the time of writing (empty without a context).
    std::string contextName;
};

} // namespace Engine
