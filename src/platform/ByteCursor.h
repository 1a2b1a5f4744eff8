#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace sorvane {

// Reads big-endian numbers from untrusted bytes. Every read checks that the whole field lies
// inside the span (without overflowing the offset arithmetic) and yields none when it does not.
// Thread safety: a view over memory the caller keeps alive; no state beyond the position.
class BigEndianCursor {
public:
    explicit BigEndianCursor(std::span<const uint8_t> bytes, size_t position = 0)
        : bytes_(bytes), position_(position) {}

    size_t position() const { return position_; }
    // Whether `count` bytes lie between the position and the end.
    bool has(size_t count) const {
        return position_ <= bytes_.size() && count <= bytes_.size() - position_;
    }
    // Moves the position; none (position unchanged) when it would pass the end.
    bool seek(size_t position) {
        if (position > bytes_.size()) return false;
        position_ = position;
        return true;
    }

    std::optional<uint8_t> readUInt8() { return read<uint8_t>(); }
    std::optional<uint32_t> readUInt32() { return read<uint32_t>(); }
    std::optional<uint64_t> readUInt64() { return read<uint64_t>(); }
    // A number `width` bytes wide (1 to 8); none for any other width.
    std::optional<uint64_t> readUInt(size_t width) {
        if (width == 0 || width > sizeof(uint64_t) || !has(width)) return std::nullopt;
        uint64_t value = 0;
        for (size_t i = 0; i < width; ++i) value = (value << 8) | bytes_[position_ + i];
        position_ += width;
        return value;
    }

private:
    template <class T>
    std::optional<T> read() {
        if (!has(sizeof(T))) return std::nullopt;
        T value = 0;
        for (size_t i = 0; i < sizeof(T); ++i) {
            value = static_cast<T>((value << 8) | bytes_[position_ + i]);
        }
        position_ += sizeof(T);
        return value;
    }

    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
};

}  // namespace sorvane
