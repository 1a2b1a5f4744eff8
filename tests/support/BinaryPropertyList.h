#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sorvane::test {

// Hand-built binary property lists, for inputs the writer refuses to produce (a NUL inside a
// UTF-16 text, a date the format library cannot hold). Objects are encoded one by one and joined
// by binaryPropertyList; references and offsets are one byte, so keep lists small.

inline std::string bigEndian(uint64_t value, int width) {
    std::string out;
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xff);
    return out;
}

// An ASCII string object of at most 255 bytes; from 15 bytes on its length follows the marker as
// a one-byte integer object.
inline std::string asciiObject(std::string_view text) {
    if (text.size() < 15) return static_cast<char>(0x50 | text.size()) + std::string(text);
    return std::string("\x5f\x10") + static_cast<char>(text.size()) + std::string(text);
}

// A UTF-16 string object of at most 14 code units.
inline std::string utf16Object(std::u16string_view text) {
    std::string out(1, static_cast<char>(0x60 | text.size()));
    for (char16_t unit : text) out += bigEndian(unit, 2);
    return out;
}

inline std::string dateObject(double secondsSinceReferenceDate) {
    return "\x33" + bigEndian(std::bit_cast<uint64_t>(secondsSinceReferenceDate), 8);
}

// A dictionary of one entry whose key and value are the objects at the given indexes.
inline std::string oneEntryDictObject(uint8_t keyIndex, uint8_t valueIndex) {
    return std::string("\xd1") + static_cast<char>(keyIndex) + static_cast<char>(valueIndex);
}

// The whole list; object 0 is the root.
inline std::string binaryPropertyList(const std::vector<std::string>& objects) {
    std::string out = "bplist00";
    std::string offsets;
    for (const std::string& object : objects) {
        offsets += static_cast<char>(out.size());
        out += object;
    }
    const size_t tableOffset = out.size();
    out += offsets;
    out += std::string(6, '\0') + "\x01\x01";  // one-byte offsets and references
    out += bigEndian(objects.size(), 8) + bigEndian(0, 8) + bigEndian(tableOffset, 8);
    return out;
}

}  // namespace sorvane::test
