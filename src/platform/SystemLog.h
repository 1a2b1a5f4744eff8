#pragma once

#include <string>
#include <string_view>

namespace sorvane {

enum class SystemLogPriority { debug, info, notice, error };

// Writes records to the system log with the identifier "com.sorvane.app", the message always as
// an argument of a fixed "%s" format. When a log file is named, each record is also appended
// there as "<level>\t<source>\t<message>" with backslashes, tabs and line breaks escaped (tests
// read it). Never writes to standard output or standard error.
// Thread safety: write() may be called from any thread; it never waits for another thread's work.
class SystemLogWriter {
public:
    explicit SystemLogWriter(std::string logFile = {}) : logFile_(std::move(logFile)) {}

    void write(SystemLogPriority priority, std::string_view message, std::string_view levelName,
               std::string_view source) const;

    const std::string& logFile() const { return logFile_; }

private:
    std::string logFile_;
};

}  // namespace sorvane
