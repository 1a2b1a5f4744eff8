/*
 * Frames a path for the hand-over socket as a 4-byte big-endian length followed by the bytes, and
 * checks a received buffer against that frame.
 */
#include "platform/HandOverFrame.h"

#include <cstdint>

namespace sorvane {

std::string encodeHandOver(std::string_view path) {
    const auto size = static_cast<uint32_t>(path.size());
    std::string frame{static_cast<char>(size >> 24), static_cast<char>(size >> 16),
                      static_cast<char>(size >> 8), static_cast<char>(size)};
    frame.append(path);
    return frame;
}

HandOverFrame decodeHandOver(std::string_view received) {
    if (received.size() < 4) return {};
    uint32_t size = 0;
    for (int i = 0; i < 4; ++i) size = (size << 8) | static_cast<unsigned char>(received[i]);
    if (size > kMaxHandOverPath) return {HandOverFrame::Status::invalid, {}};
    // Fewer bytes than the length promises means more may still arrive, so the result is
    // incomplete, not invalid.
    if (received.size() < 4 + size) return {};
    if (received.size() > 4 + size) return {HandOverFrame::Status::invalid, {}};
    return {HandOverFrame::Status::complete, std::string(received.substr(4))};
}

}  // namespace sorvane
