#pragma once

namespace Engine
{

/// Severity of a log line.
enum class LogLevel
{
    Info,
    Warning,
    Error,
};

} // namespace Engine
