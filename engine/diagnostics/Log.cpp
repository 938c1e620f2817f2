/*
 * Filters log lines by level and hands the rest to the current sink, one at a time. The level is
 * an atomic read before locking, so a dropped line costs neither a lock nor a string copy, while
 * the sink pointer is read and changed under the mutex.
 */
#include "engine/diagnostics/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Engine
{
namespace
{

class StandardErrorSink : public LogSink
{
public:
    void Write(const LogEntry& entry) override
    {
        // Indexed by the value of LogLevel, so the order must match the enum: Warning is 1 and
        // prints "warning".
        static constexpr const char* labels[] = {"info", "warning", "error"};
        std::fprintf(stderr, "[%s] %s\n", labels[static_cast<int>(entry.level)], entry.message.c_str());
    }
};

std::mutex& SinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

StandardErrorSink g_standardError;
LogSink* g_sink = nullptr;
std::atomic<LogLevel> g_minimumLevel{LogLevel::Info};

} // namespace

void Log::Info(std::string_view message, const Object* context)
{
    Write(LogLevel::Info, message, context);
}

void Log::Warning(std::string_view message, const Object* context)
{
    Write(LogLevel::Warning, message, context);
}

void Log::Error(std::string_view message, const Object* context)
{
    Write(LogLevel::Error, message, context);
}

void Log::Write(LogLevel level, std::string_view message, const Object* context)
{
    if (level < g_minimumLevel.load())
        return;
    LogEntry entry{level, std::string(message), context};
    // Held while the sink writes, so once SetSink returns, no call is still running in the old
    // sink. A sink must not log from its own Write, as this mutex is not recursive.
    std::lock_guard lock(SinkMutex());
    (g_sink ? g_sink : &g_standardError)->Write(entry);
}

LogSink* Log::SetSink(LogSink* sink)
{
    std::lock_guard lock(SinkMutex());
    LogSink* previous = g_sink;
    g_sink = sink;
    return previous;
}

void Log::SetMinimumLevel(LogLevel level)
{
    g_minimumLevel.store(level);
}

} // namespace Engine
