#pragma once

#include <array>
#include <streambuf>

namespace sorvane {

// A stream buffer that writes to a file descriptor and remembers the first write error, so the
// process can tell a reader that went away (EPIPE) from a full disk and never report success for
// output that was lost. After an error further output is discarded.
// Thread safety: none; one thread writes.
class FdOutputBuffer final : public std::streambuf {
public:
    explicit FdOutputBuffer(int fd) : fd_(fd) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    ~FdOutputBuffer() override { sync(); }
    FdOutputBuffer(const FdOutputBuffer&) = delete;
    FdOutputBuffer& operator=(const FdOutputBuffer&) = delete;

    // The errno of the first failed write, 0 while every write succeeded.
    int error() const { return error_; }

protected:
    int_type overflow(int_type ch) override;
    int sync() override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;

private:
    bool flushBuffer();
    bool writeAll(const char* data, size_t size);

    int fd_;
    int error_ = 0;
    std::array<char, 8192> buffer_{};
};

}  // namespace sorvane
