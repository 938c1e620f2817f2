/*
 * Stores a copy of each log line it receives, acting as the sink from construction until
 * destruction, when it puts the previous one back. Nested captures must therefore end in reverse
 * order of creation. The mutex lets tests read while other threads log.
 */
#include "engine/diagnostics/LogCapture.h"

#include "engine/diagnostics/Log.h"

namespace Engine
{

// Lines can arrive as soon as SetSink runs; m_mutex and m_entries are ready by then because they
// are declared before m_previous.
LogCapture::LogCapture() : m_previous(Log::SetSink(this)) {}

LogCapture::~LogCapture()
{
    Log::SetSink(m_previous);
}

void LogCapture::Write(const LogEntry& entry)
{
    std::lock_guard lock(m_mutex);
    m_entries.push_back(entry);
}

std::vector<LogEntry> LogCapture::Entries() const
{
    std::lock_guard lock(m_mutex);
    return m_entries;
}

std::vector<std::string> LogCapture::Messages() const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::string> messages;
    for (const LogEntry& entry : m_entries)
        messages.push_back(entry.message);
    return messages;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::string> messages;
    for (const LogEntry& entry : m_entries)
        if (entry.level == level)
            messages.push_back(entry.message);
    return messages;
}

void LogCapture::Clear()
{
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

} // namespace Engine
