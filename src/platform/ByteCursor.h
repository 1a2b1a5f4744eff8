#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace sorvane {

enum class ByteOrder { big, little };

// Reads numbers in one byte order, and runs of bytes, from untrusted bytes. Every read checks
// that the whole field lies inside the span (without overflowing the offset arithmetic) and
// yields none when it does not, leaving the position where it was.
// Thread safety: a view over memory the caller keeps alive; no state beyond the position.
class ByteCursor {
public:
    ByteCursor(std::span<const uint8_t> bytes, ByteOrder order, size_t position = 0)
        : bytes_(bytes), order_(order), position_(position) {}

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
    // Moves past `count` bytes; false (position unchanged) when fewer are left.
    bool skip(size_t count) {
        if (!has(count)) return false;
        position_ += count;
        return true;
    }
    // The next `count` bytes, moving past them.
    std::optional<std::span<const uint8_t>> readBytes(size_t count) {
        if (!has(count)) return std::nullopt;
        const std::span<const uint8_t> run = bytes_.subspan(position_, count);
        position_ += count;
        return run;
    }

    std::optional<uint8_t> readUInt8() { return read<uint8_t>(); }
    std::optional<uint16_t> readUInt16() { return read<uint16_t>(); }
    std::optional<uint32_t> readUInt32() { return read<uint32_t>(); }
    std::optional<uint64_t> readUInt64() { return read<uint64_t>(); }
    // A number `width` bytes wide (1 to 8); none for any other width.
    std::optional<uint64_t> readUInt(size_t width) {
        if (width == 0 || width > sizeof(uint64_t) || !has(width)) return std::nullopt;
        uint64_t value = 0;
        for (size_t i = 0; i < width; ++i) value |= uint64_t{byteAt(i, width)} << (8 * i);
        position_ += width;
        return value;
    }

private:
    // The byte of significance `i` (0 the least) of the `width`-byte field at the position.
    uint8_t byteAt(size_t i, size_t width) const {
        return bytes_[position_ + (order_ == ByteOrder::big ? width - 1 - i : i)];
    }

    template <class T>
    std::optional<T> read() {
        const std::optional<uint64_t> value = readUInt(sizeof(T));
        if (!value) return std::nullopt;
        return static_cast<T>(*value);
    }

    std::span<const uint8_t> bytes_;
    ByteOrder order_;
    size_t position_ = 0;
};

// The byte order of the file formats that fix it to big-endian (property lists, universal
// binaries).
class BigEndianCursor : public ByteCursor {
public:
    explicit BigEndianCursor(std::span<const uint8_t> bytes, size_t position = 0)
        : ByteCursor(bytes, ByteOrder::big, position) {}
};

}  // namespace sorvane
