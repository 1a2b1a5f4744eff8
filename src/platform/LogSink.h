#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorvane {

enum class LogLevel { debug, info, warning, error };

// "debug", "info", "warning", "error".
const std::string& rawValue(LogLevel level);
std::optional<LogLevel> logLevelFromRawValue(std::string_view text);

// Where engines write their log lines. The application's implementation is the Logger (system log
// plus the kept list); tests capture the lines. `source` names the calling operation.
// Thread safety: implementations accept calls from any thread and never wait for the main thread.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void log(std::string_view message, LogLevel level, std::string_view source) = 0;
};

}  // namespace sorvane
