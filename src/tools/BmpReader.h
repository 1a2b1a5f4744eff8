#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace sorvane {

// Reads Windows bitmap files of every kind that programs write: 1-, 4- and 8-bit palette indices,
// 4- and 8-bit run-length encoded indices (stored from the bottom only), 24-bit, and 16- and
// 32-bit pixels whose channels lie under bit-field masks (without masks 5-5-5 and 8-8-8; alpha
// only from an alpha mask); rows stored from the bottom or the top; under the 12-byte core header
// or an information header of 40, 52, 56, 108 or 124 bytes. Every field comes from untrusted bytes
// and is checked before use; anything else, anything truncated, and a palette index past the
// palette are refused. Pixels are handed on a row at a time, at most kMaxBmpWidth wide, so memory
// stays small whatever the file claims; and only the pixels the file stores are handed on, so the
// work follows the file's bytes, never the size its header declares.
// Thread safety: one reader per thread.

inline constexpr int kMaxBmpWidth = 65535;

// Where the reader takes its bytes from, strictly in file order.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills `out` completely; false at the end of the data or on a failed read.
    virtual bool read(std::span<uint8_t> out) = 0;
    // Passes over `count` bytes; false when fewer remain.
    virtual bool skip(size_t count);
};

// A source over bytes in memory.
class MemoryByteSource final : public ByteSource {
public:
    explicit MemoryByteSource(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    bool read(std::span<uint8_t> out) override;
    bool skip(size_t count) override;

private:
    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
};

struct BmpCallbacks {
    // Told the image's width and height (both at least 1) before any row; returning false
    // refuses the image (for example when it has too many pixels).
    std::function<bool(int width, int height)> accept;
    // Given the pixels of row `y` (counted from the top) from column `x` on: `rgba` holds 4 bytes
    // a pixel of red, green, blue and straight alpha, valid during the call. A file without
    // run-length encoding gives every row once, whole (x = 0), in file order. A run-length file
    // gives, for each row its runs paint, once and in file order, the stretch from the first to
    // the last pixel painted; every pixel it does not give is transparent black. A channel of
    // fewer than 8 bits is widened by repeating its bits (all ones is 255), one of more keeps its
    // highest 8 bits.
    std::function<void(int y, int x, std::span<const uint8_t> rgba)> row;
};

// Whether the bytes begin like a bitmap file ("BM").
bool looksLikeBmp(std::span<const uint8_t> start);

// Reads one bitmap file from `bytes`; false when it is not one of the supported forms, is
// damaged or truncated, or `accept` refused it (rows already given are then incomplete).
bool readBmp(ByteSource& bytes, const BmpCallbacks& callbacks);

}  // namespace sorvane
