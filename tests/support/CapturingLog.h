#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LogSink.h"

namespace sorvane::test {

// A log sink that keeps every line, for assertions on what an engine logged.
class CapturingLog final : public LogSink {
public:
    struct Line {
        std::string message;
        LogLevel level;
        std::string source;
    };

    void log(std::string_view message, LogLevel level, std::string_view source) override {
        std::lock_guard lock(mutex_);
        lines_.push_back(Line{std::string(message), level, std::string(source)});
    }
    std::vector<Line> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    std::vector<std::string> messages() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const Line& line : lines_) out.push_back(line.message);
        return out;
    }
    // True when a kept line of that level equals `message`.
    bool contains(std::string_view message, LogLevel level) const {
        std::lock_guard lock(mutex_);
        for (const Line& line : lines_)
            if (line.message == message && line.level == level) return true;
        return false;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace sorvane::test
