/*
 * Maps each priority to a syslog level and sends the message to the system log, opening the
 * connection once per process. When a log file is named, the same record is also appended to it as
 * one escaped, tab-separated line, with the file opened and closed on every call.
 */
#include "platform/SystemLog.h"

#include <fcntl.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <string>

namespace sorvane {
namespace {

// Backslashes are doubled, so an escaped line break ("\n") cannot be confused with a message that
// really contains a backslash followed by "n".
void appendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += c;
        }
    }
}

}  // namespace

void SystemLogWriter::write(SystemLogPriority priority, std::string_view message,
                            std::string_view levelName, std::string_view source) const {
    static std::once_flag opened;
    std::call_once(opened, [] { ::openlog("com.sorvane.app", LOG_PID | LOG_NDELAY, LOG_USER); });
    int level = LOG_INFO;
    switch (priority) {
        case SystemLogPriority::debug:
            level = LOG_DEBUG;
            break;
        case SystemLogPriority::info:
            level = LOG_INFO;
            break;
        case SystemLogPriority::notice:
            level = LOG_NOTICE;
            break;
        case SystemLogPriority::error:
            level = LOG_ERR;
            break;
    }
    // A string_view need not end in NUL, so the message is copied before being passed to syslog.
    std::string text(message);
    ::syslog(level, "%s", text.c_str());

    if (!logFile_.empty()) {
        std::string line;
        appendEscaped(line, levelName);
        line += '\t';
        appendEscaped(line, source);
        line += '\t';
        appendEscaped(line, message);
        line += '\n';
        // One write of an O_APPEND descriptor keeps concurrent lines whole.
        int fd = ::open(logFile_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        // If the file cannot be opened, the record still reaches the system log; a failed write is
        // also ignored.
        if (fd >= 0) {
            ssize_t ignored = ::write(fd, line.data(), line.size());
            (void)ignored;
            ::close(fd);
        }
    }
}

}  // namespace sorvane
