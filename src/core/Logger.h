#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Date.h"
#include "platform/LogSink.h"
#include "platform/SystemLog.h"
#include "platform/Uuid.h"

namespace sorvane {

struct LogEntry {
    Uuid id;
    Date timestamp;
    std::string message;
    LogLevel level = LogLevel::info;
    std::string source;  // the calling operation's signature
};

// The application log. Each line goes to the system log at once (the message is always an
// argument of a fixed format, never a format) and is kept in a list of the newest 1000 entries.
// The running program has one, owned by its LiveSystem; engines reach it as their context's log.
// Thread safety: `log` may be called from any thread; it never waits for the main thread (the
// command-line mode blocks its main thread while scans log).
class Logger final : public LogSink {
public:
    static constexpr size_t kMaxEntries = 1000;

    // Lifetime: the clock must outlive the log.
    Logger(const Clock& clock, SystemLogWriter systemLog);

    void log(std::string_view message, LogLevel level, std::string_view source) override;

    // The kept entries, oldest first.
    std::vector<LogEntry> entries() const;

    // Called after each appended entry, on the logging thread; the window layer uses it to
    // publish entries on its own thread. Pass nullptr to stop.
    void setObserver(std::function<void(const LogEntry&)> observer);

    // Empties the kept list (tests).
    void clearForTesting();

    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

private:
    const Clock& clock_;
    const SystemLogWriter systemLog_;
    mutable std::mutex mutex_;
    std::deque<LogEntry> entries_;
    std::function<void(const LogEntry&)> observer_;
};

}  // namespace sorvane
