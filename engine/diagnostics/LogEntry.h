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
};

} // namespace Engine
