#pragma once

#include "engine/diagnostics/LogEntry.h"

namespace Engine
{

/// Receives every log line. Write may be called from any thread, one call at a time.
class LogSink
{
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

} // namespace Engine
