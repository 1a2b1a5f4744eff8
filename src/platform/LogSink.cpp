/*
 * Maps log levels to their lowercase names and back by scanning all four levels.
 */
#include "platform/LogSink.h"

#include <array>

namespace sorvane {

const std::string& rawValue(LogLevel level) {
    // The array is indexed by the enum's value, so its order must follow LogLevel's.
    static const std::array<std::string, 4> kNames = {"debug", "info", "warning", "error"};
    return kNames[static_cast<size_t>(level)];
}

std::optional<LogLevel> logLevelFromRawValue(std::string_view text) {
    for (LogLevel level : {LogLevel::debug, LogLevel::info, LogLevel::warning, LogLevel::error})
        if (rawValue(level) == text) return level;
    return std::nullopt;
}

}  // namespace sorvane
