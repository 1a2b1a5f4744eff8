/*
 * Writes each line to the system log first, then, under the mutex, appends it to a deque trimmed
 * to the newest kMaxEntries and copies out the observer, which is called only after the lock is
 * released.
 */
#include "core/Logger.h"

#include <array>

#include "platform/SystemLog.h"

namespace sorvane {

Logger::Logger(const Clock& clock, SystemLogWriter systemLog)
    : clock_(clock), systemLog_(std::move(systemLog)) {}

void Logger::log(std::string_view message, LogLevel level, std::string_view source) {
    // Each LogLevel case sets its own priority; info here is only the starting value.
    SystemLogPriority priority = SystemLogPriority::info;
    switch (level) {
        case LogLevel::debug:
            priority = SystemLogPriority::debug;
            break;
        case LogLevel::info:
            priority = SystemLogPriority::info;
            break;
        case LogLevel::warning:
            priority = SystemLogPriority::notice;  // the system log's default type
            break;
        case LogLevel::error:
            priority = SystemLogPriority::error;
            break;
    }
    // The system log gets the level's raw value beside the message and source, and is written
    // outside the lock, before the entry is kept.
    systemLog_.write(priority, message, rawValue(level), source);

    LogEntry entry{Uuid::generate(), clock_.now(), std::string(message), level,
                   std::string(source)};
    // Copied under the lock and called after it, so an observer that logs again or sets a new
    // observer does not lock mutex_ a second time on the same thread.
    std::function<void(const LogEntry&)> observer;
    {
        std::lock_guard lock(mutex_);
        entries_.push_back(entry);
        while (entries_.size() > kMaxEntries) entries_.pop_front();
        observer = observer_;
    }
    if (observer) observer(entry);
}

std::vector<LogEntry> Logger::entries() const {
    std::lock_guard lock(mutex_);
    // A copy, so callers read the entries without holding the lock.
    return {entries_.begin(), entries_.end()};
}

void Logger::setObserver(std::function<void(const LogEntry&)> observer) {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

void Logger::clearForTesting() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace sorvane
