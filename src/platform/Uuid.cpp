/*
 * Makes, parses and prints 16-byte UUIDs. generate fills the bytes from getrandom and then stamps
 * the version-4 and RFC 4122 variant bits. parse accepts the 36-character hyphenated form in
 * either case, and toString prints it in upper case.
 */
#include "platform/Uuid.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace sorvane {

Uuid Uuid::generate() {
    Uuid id;
    size_t filled = 0;
    while (filled < id.bytes_.size()) {
        // getrandom may return fewer bytes than asked for, so the loop fills the rest.
        ssize_t n = ::getrandom(id.bytes_.data() + filled, id.bytes_.size() - filled, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("the kernel's random source is not available");
        }
        filled += static_cast<size_t>(n);
    }
    // Version nibble 4: a random byte 0xA7 becomes 0x47.
    id.bytes_[6] = static_cast<uint8_t>((id.bytes_[6] & 0x0F) | 0x40);
    // Variant bits 10: 0xFF becomes 0xBF.
    id.bytes_[8] = static_cast<uint8_t>((id.bytes_[8] & 0x3F) | 0x80);
    return id;
}

std::optional<Uuid> Uuid::parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    Uuid id;
    size_t byte = 0;
    for (size_t i = 0; i < text.size();) {
        // Hyphens at 8, 13, 18 and 23 leave pairs of hex digits that fill exactly bytes 0 to 15; i
        // never reaches 35 as a pair start, so text[i + 1] stays in range.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        auto nibble = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        int hi = nibble(text[i]);
        int lo = nibble(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        id.bytes_[byte++] = static_cast<uint8_t>(hi << 4 | lo);
        i += 2;
    }
    return id;
}

std::string Uuid::toString() const {
    static const char* kHex = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes_.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes_[i] >> 4];
        text += kHex[bytes_[i] & 0x0F];
    }
    return text;
}

bool Uuid::isNull() const {
    for (uint8_t b : bytes_)
        if (b != 0) return false;
    return true;
}

}  // namespace sorvane
