#pragma once

#include "engine/diagnostics/LogEntry.h"
#include "engine/diagnostics/LogLevel.h"
#include "engine/diagnostics/LogSink.h"

#include <string_view>

namespace Engine
{

class Object;

/// The engine's log: info, warning and error lines with an optional context object.
/// Thread-safe; lines go to standard error unless a sink is installed. The sink is process-wide, as
/// background threads log without a runtime.
class Log
{
public:
    // Writing
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    // Sinks
    /// Routes every line to sink (null restores standard error); returns the previous sink.
    static LogSink* SetSink(LogSink* sink);
    /// Lines below this level are dropped before they reach a sink; Info by default.
    static void SetMinimumLevel(LogLevel level);
};

} // namespace Engine
