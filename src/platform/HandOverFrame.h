#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sorvane {

// The one message a start hands to the running instance over the single-instance socket
// (SingleInstanceSocket.h): a 4-byte big-endian length and that many bytes of path (none for a
// plain start, which only brings the window forward).

// Longer paths are refused: no file system takes them whole.
inline constexpr size_t kMaxHandOverPath = 4096;

std::string encodeHandOver(std::string_view path);

struct HandOverFrame {
    enum class Status { incomplete, complete, invalid };
    Status status = Status::incomplete;
    // The path, when complete (empty for a plain start).
    std::string path;
};
// Reads one message from what has arrived so far. A length beyond kMaxHandOverPath, or bytes
// after the message, make it invalid.
HandOverFrame decodeHandOver(std::string_view received);

}  // namespace sorvane
