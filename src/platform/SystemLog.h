#pragma once

#include <string_view>

namespace sorvane {

enum class SystemLogPriority { debug, info, notice, error };

// Writes one record to the system log with the identifier "com.sorvane.app", the message always
// as an argument of a fixed "%s" format. When the environment variable SORVANE_LOG_FILE names a
// file, the line is also appended there as "<level>\t<source>\t<message>" with backslashes and
// line breaks escaped. Never writes to standard output or standard error.
// Thread safety: may be called from any thread; it never waits for another thread's work.
void writeSystemLog(SystemLogPriority priority, std::string_view message,
                    std::string_view levelName, std::string_view source);

}  // namespace sorvane
