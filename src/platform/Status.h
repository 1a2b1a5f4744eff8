#pragma once

#include <string>
#include <string_view>

namespace sorvane {

// Result of an operation at a system boundary: a class of failure plus a message that names the
// path. errno is mapped to a class in exactly one place (statusFromErrno).
enum class StatusCode {
    ok,
    notFound,
    permission,
    invalid,
    corrupt,
    io,
    cancelled,
    exists,
};

class [[nodiscard]] Status {
public:
    Status() = default;
    Status(StatusCode code, std::string message, int sysErrno = 0)
        : code_(code), sysErrno_(sysErrno), message_(std::move(message)) {}

    static Status success() { return {}; }

    bool ok() const { return code_ == StatusCode::ok; }
    StatusCode code() const { return code_; }
    // The errno the failure came from, 0 when it did not come from a system call.
    int sysErrno() const { return sysErrno_; }
    const std::string& message() const { return message_; }

private:
    StatusCode code_ = StatusCode::ok;
    int sysErrno_ = 0;
    std::string message_;
};

// Maps an errno to its class; the message is "<what>: <path>: <strerror>" style text.
Status statusFromErrno(int err, std::string_view what, std::string_view path);

// The platform's description of an errno ("Permission denied").
std::string errnoDescription(int err);

}  // namespace sorvane
