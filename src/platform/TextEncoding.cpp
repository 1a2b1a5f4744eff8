#include "platform/TextEncoding.h"

#include <cstdint>

namespace sorvane {
namespace {

// Looks at the sequence that starts at `p`. Returns its length when it is well-formed; otherwise
// returns 0 and sets `badLength` to the length of its maximal subpart (the longest prefix that
// could still have begun a well-formed sequence, at least 1 byte).
size_t wellFormedLength(const uint8_t* p, const uint8_t* end, size_t& badLength) {
    const uint8_t lead = *p;
    if (lead < 0x80) return 1;
    size_t length;
    uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        badLength = 1;
        return 0;
    }
    size_t i = 1;
    for (; i < length && p + i < end; ++i) {
        const uint8_t byte = p[i];
        const bool fits = i == 1 ? (byte >= low && byte <= high) : (byte >= 0x80 && byte <= 0xBF);
        if (!fits) break;
    }
    if (i == length) return length;
    badLength = i;
    return 0;
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const uint8_t* end = p + bytes.size();
    size_t bad = 0;
    while (p < end) {
        size_t length = wellFormedLength(p, end, bad);
        if (length == 0) return false;
        p += length;
    }
    return true;
}

std::string decodingUtf8Lossily(std::string_view bytes) {
    const auto* begin = reinterpret_cast<const uint8_t*>(bytes.data());
    const uint8_t* p = begin;
    const uint8_t* end = p + bytes.size();
    std::string out;
    out.reserve(bytes.size());
    size_t bad = 0;
    while (p < end) {
        size_t length = wellFormedLength(p, end, bad);
        if (length > 0) {
            out.append(bytes.data() + (p - begin), length);
            p += length;
        } else {
            out += "\xEF\xBF\xBD";
            p += bad;
        }
    }
    return out;
}

}  // namespace sorvane
