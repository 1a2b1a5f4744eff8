#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace sorvane::test {

// Sets (or, with nullptr, clears) one environment variable for the lifetime of the object and
// restores the old value afterwards. "TZ" changes also reach the C library's local time.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        apply(value);
    }
    ~ScopedEnvironment() { apply(saved_ ? saved_->c_str() : nullptr); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void apply(const char* value) {
        if (value)
            ::setenv(name_.c_str(), value, 1);
        else
            ::unsetenv(name_.c_str());
        if (name_ == "TZ") ::tzset();
    }

    std::string name_;
    std::optional<std::string> saved_;
};

}  // namespace sorvane::test
