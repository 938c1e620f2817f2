#pragma once

#include "engine/diagnostics/Log.h"
#include "engine/diagnostics/LogSink.h"

namespace Fuzz
{

/// Drops every log line: the readers report bad input by logging, which would only slow the runs.
inline void QuietLog()
{
    struct Discard : Engine::LogSink
    {
        void Write(const Engine::LogEntry&) override {}
    };
    static Discard sink;
    Engine::Log::SetSink(&sink);
}

} // namespace Fuzz
