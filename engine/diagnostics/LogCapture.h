#pragma once

#include "engine/diagnostics/LogEntry.h"
#include "engine/diagnostics/LogSink.h"

#include <mutex>
#include <string>
#include <vector>

namespace Engine
{

/// Collects log lines while it lives, in place of the current sink (for tests).
class LogCapture : public LogSink
{
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(const LogEntry& entry) override;

    // Reading what was written
    std::vector<LogEntry> Entries() const;
    /// The messages alone, in order.
    std::vector<std::string> Messages() const;
    /// The messages of one level, in order.
    std::vector<std::string> Messages(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<LogEntry> m_entries;
    LogSink* m_previous = nullptr;
};

} // namespace Engine
