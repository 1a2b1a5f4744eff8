/*
 * Collects stream output in a fixed array and writes it to the descriptor with write, looping
 * until every byte is out. overflow, sync and xsputn all drain the array through flushBuffer.
 * flushBuffer resets the put area even after a failure, and once error_ is set writeAll writes
 * nothing more.
 */
#include "cli/FdOutputBuffer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sorvane {

bool FdOutputBuffer::writeAll(const char* data, size_t size) {
    // Partial writes advance through the data; EINTR is retried, and any other failure ends the
    // loop.
    while (size > 0 && error_ == 0) {
        ssize_t written = ::write(fd_, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            error_ = errno;
            break;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return error_ == 0;
}

bool FdOutputBuffer::flushBuffer() {
    size_t pending = static_cast<size_t>(pptr() - pbase());
    bool ok = writeAll(pbase(), pending);
    // The reset runs even after a failed write, so the unwritten bytes are dropped, not retried.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return ok;
}

FdOutputBuffer::int_type FdOutputBuffer::overflow(int_type ch) {
    if (!flushBuffer()) return traits_type::eof();
    // overflow(eof) only flushes and reports success.
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

int FdOutputBuffer::sync() { return flushBuffer() ? 0 : -1; }

std::streamsize FdOutputBuffer::xsputn(const char* data, std::streamsize count) {
    if (error_ != 0) return 0;
    size_t size = static_cast<size_t>(count);
    size_t room = static_cast<size_t>(epptr() - pptr());
    if (size <= room) {
        std::memcpy(pptr(), data, size);
        pbump(static_cast<int>(size));
        return count;
    }
    if (!flushBuffer()) return 0;
    // After the flush, a block shorter than the buffer is copied in; one of 8192 bytes or more
    // goes straight to the descriptor.
    if (size < buffer_.size()) {
        std::memcpy(pptr(), data, size);
        pbump(static_cast<int>(size));
        return count;
    }
    return writeAll(data, size) ? count : 0;
}

}  // namespace sorvane
