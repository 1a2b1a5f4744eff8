#include "tools/BmpReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace sorvane {

bool ByteSource::skip(size_t count) {
    std::array<uint8_t, 4096> scratch;
    while (count > 0) {
        const size_t chunk = std::min(count, scratch.size());
        if (!read(std::span(scratch.data(), chunk))) return false;
        count -= chunk;
    }
    return true;
}

bool MemoryByteSource::read(std::span<uint8_t> out) {
    if (out.size() > bytes_.size() - position_) return false;
    std::memcpy(out.data(), bytes_.data() + position_, out.size());
    position_ += out.size();
    return true;
}

bool MemoryByteSource::skip(size_t count) {
    if (count > bytes_.size() - position_) return false;
    position_ += count;
    return true;
}

bool looksLikeBmp(std::span<const uint8_t> start) {
    return start.size() >= 2 && start[0] == 'B' && start[1] == 'M';
}

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kRgb = 0;
constexpr uint32_t kRunLength8 = 1;
constexpr uint32_t kBitFields = 3;

uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t u32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
int32_t i32(const uint8_t* p) { return static_cast<int32_t>(u32(p)); }

// One colour channel of a 32-bit pixel under a bit mask, scaled to 8 bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // None for a mask whose bits are not one contiguous run.
    static std::optional<Channel> of(uint32_t mask) {
        Channel channel;
        channel.mask = mask;
        if (mask == 0) return channel;
        while (((mask >> channel.shift) & 1u) == 0) ++channel.shift;
        const uint32_t run = mask >> channel.shift;
        if ((run & (run + 1)) != 0) return std::nullopt;
        channel.bits = std::popcount(run);
        return channel;
    }

    uint8_t value(uint32_t pixel) const {
        const uint32_t raw = (pixel & mask) >> shift;
        if (bits >= 8) return static_cast<uint8_t>(raw >> (bits - 8));
        const uint32_t maximum = (1u << bits) - 1;
        return static_cast<uint8_t>((raw * 255 + maximum / 2) / maximum);
    }
};

struct Header {
    int width = 0;
    int height = 0;
    bool topDown = false;
    uint16_t bitsPerPixel = 0;
    uint32_t compression = 0;
    uint32_t colours = 0;  // palette entries
    uint32_t masks[4] = {0, 0, 0, 0};
};

bool readUncompressed(ByteSource& bytes, const Header& header, const BmpCallbacks& callbacks) {
    const auto width = static_cast<uint64_t>(header.width);
    const uint64_t stride = (width * header.bitsPerPixel + 31) / 32 * 4;
    std::vector<uint8_t> raw(stride);
    std::vector<uint8_t> rgba(width * 4);

    std::optional<Channel> channels[4];
    const bool bitFields = header.compression == kBitFields;
    if (bitFields) {
        for (int c = 0; c < 4; ++c) {
            channels[c] = Channel::of(header.masks[c]);
            if (!channels[c] || (c < 3 && channels[c]->mask == 0)) return false;
        }
    }

    for (int line = 0; line < header.height; ++line) {
        if (!bytes.read(raw)) return false;
        const uint8_t* in = raw.data();
        uint8_t* out = rgba.data();
        for (uint64_t x = 0; x < width; ++x, out += 4) {
            if (header.bitsPerPixel == 24) {
                out[0] = in[2];
                out[1] = in[1];
                out[2] = in[0];
                out[3] = 255;
                in += 3;
            } else if (!bitFields) {
                // The fourth byte of a plain 32-bit pixel is unused.
                out[0] = in[2];
                out[1] = in[1];
                out[2] = in[0];
                out[3] = 255;
                in += 4;
            } else {
                const uint32_t pixel = u32(in);
                for (int c = 0; c < 3; ++c) out[c] = channels[c]->value(pixel);
                out[3] = channels[3]->mask == 0 ? 255 : channels[3]->value(pixel);
                in += 4;
            }
        }
        callbacks.row(header.topDown ? line : header.height - 1 - line, rgba);
    }
    return true;
}

bool readRunLength8(ByteSource& bytes, const Header& header,
                    const std::array<std::array<uint8_t, 4>, 256>& palette,
                    const BmpCallbacks& callbacks) {
    const auto width = static_cast<size_t>(header.width);
    std::vector<uint8_t> rgba(width * 4, 0);
    int rowsGiven = 0;  // rows are stored from the bottom
    size_t x = 0;
    auto finishRow = [&] {
        if (rowsGiven < header.height) {
            callbacks.row(header.height - 1 - rowsGiven, rgba);
            ++rowsGiven;
        }
        std::fill(rgba.begin(), rgba.end(), uint8_t{0});
        x = 0;
    };
    auto put = [&](uint8_t index) {
        if (x < width) std::memcpy(rgba.data() + x * 4, palette[index].data(), 4);
        ++x;
    };

    std::array<uint8_t, 256> literal;
    while (rowsGiven < header.height) {
        uint8_t pair[2];
        if (!bytes.read(pair)) return false;
        if (pair[0] > 0) {
            for (int i = 0; i < pair[0]; ++i) put(pair[1]);
        } else if (pair[1] == 0) {
            finishRow();
        } else if (pair[1] == 1) {
            while (rowsGiven < header.height) finishRow();
        } else if (pair[1] == 2) {
            uint8_t delta[2];
            if (!bytes.read(delta)) return false;
            const size_t column = x + delta[0];
            for (int i = 0; i < delta[1] && rowsGiven < header.height; ++i) finishRow();
            x = column;
        } else {
            // Literal pixels, padded to an even number of bytes.
            const size_t count = pair[1];
            if (!bytes.read(std::span(literal.data(), count + (count & 1)))) return false;
            for (size_t i = 0; i < count; ++i) put(literal[i]);
        }
    }
    return true;
}

}  // namespace

bool readBmp(ByteSource& bytes, const BmpCallbacks& callbacks) {
    uint8_t fileHeader[kFileHeaderSize + 4];
    if (!bytes.read(fileHeader) || !looksLikeBmp(fileHeader)) return false;
    const uint32_t pixelOffset = u32(fileHeader + 10);
    const uint32_t infoSize = u32(fileHeader + 14);
    if (infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 && infoSize != 124) {
        return false;
    }
    std::array<uint8_t, 124> info{};
    if (!bytes.read(std::span(info.data() + 4, infoSize - 4))) return false;
    uint64_t position = kFileHeaderSize + infoSize;

    Header header;
    const int32_t width = i32(&info[4]);
    const int32_t height = i32(&info[8]);
    const uint16_t planes = u16(&info[12]);
    header.bitsPerPixel = u16(&info[14]);
    header.compression = u32(&info[16]);
    header.colours = u32(&info[32]);
    if (width <= 0 || width > kMaxBmpWidth || height == 0 ||
        height == std::numeric_limits<int32_t>::min() || planes != 1) {
        return false;
    }
    header.width = width;
    header.height = height < 0 ? -height : height;
    header.topDown = height < 0;

    const bool uncompressed24 = header.bitsPerPixel == 24 && header.compression == kRgb;
    const bool uncompressed32 = header.bitsPerPixel == 32 &&
                                (header.compression == kRgb || header.compression == kBitFields);
    const bool runLength8 =
        header.bitsPerPixel == 8 && header.compression == kRunLength8 && !header.topDown;
    if (!uncompressed24 && !uncompressed32 && !runLength8) return false;

    if (header.compression == kBitFields) {
        if (infoSize == 40) {
            // The three colour masks follow the short header.
            uint8_t masks[12];
            if (!bytes.read(masks)) return false;
            position += sizeof masks;
            for (int c = 0; c < 3; ++c) header.masks[c] = u32(masks + 4 * c);
        } else {
            for (int c = 0; c < 3; ++c) header.masks[c] = u32(&info[40 + 4 * c]);
            if (infoSize >= 56) header.masks[3] = u32(&info[52]);
        }
    }

    std::array<std::array<uint8_t, 4>, 256> palette{};
    for (auto& entry : palette) entry = {0, 0, 0, 255};
    if (runLength8) {
        const uint32_t colours = header.colours == 0 ? 256 : header.colours;
        if (colours > 256) return false;
        for (uint32_t i = 0; i < colours; ++i) {
            uint8_t entry[4];  // blue, green, red, unused
            if (!bytes.read(entry)) return false;
            palette[i] = {entry[2], entry[1], entry[0], 255};
        }
        position += uint64_t{colours} * 4;
    }

    if (pixelOffset < position || !bytes.skip(pixelOffset - position)) return false;
    if (!callbacks.accept(header.width, header.height)) return false;
    return runLength8 ? readRunLength8(bytes, header, palette, callbacks)
                      : readUncompressed(bytes, header, callbacks);
}

}  // namespace sorvane
