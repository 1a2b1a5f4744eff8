/*
 * Declares a 16-byte UUID value with equality and ordering over its bytes, and a std::hash for use
 * in unordered containers.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sorvane {

// A random (version 4) UUID. Text form is upper case, 8-4-4-4-12 hex digits.
class Uuid {
public:
    Uuid() = default;  // all zero
    static Uuid generate();
    static std::optional<Uuid> parse(std::string_view text);

    std::string toString() const;
    const std::array<uint8_t, 16>& bytes() const { return bytes_; }
    bool isNull() const;

    friend bool operator==(const Uuid&, const Uuid&) = default;
    // Compares bytes in order. Since the text is fixed-width upper-case hex, this order matches
    // the order of the toString texts.
    friend auto operator<=>(const Uuid&, const Uuid&) = default;

private:
    std::array<uint8_t, 16> bytes_{};
};

}  // namespace sorvane

template <>
struct std::hash<sorvane::Uuid> {
    size_t operator()(const sorvane::Uuid& id) const noexcept {
        uint64_t a = 0;
        for (int i = 0; i < 8; ++i) a = (a << 8) | id.bytes()[static_cast<size_t>(i)];
        uint64_t b = 0;
        for (int i = 8; i < 16; ++i) b = (b << 8) | id.bytes()[static_cast<size_t>(i)];
        // b is multiplied by a constant before the xor, so two equal halves do not cancel to zero.
        return static_cast<size_t>(a ^ (b * 0x9E3779B97F4A7C15ull));
    }
};
