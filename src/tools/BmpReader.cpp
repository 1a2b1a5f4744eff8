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
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kRgb = 0;
constexpr uint32_t kRunLength8 = 1;
constexpr uint32_t kRunLength4 = 2;
constexpr uint32_t kBitFields = 3;

uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t u32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
int32_t i32(const uint8_t* p) { return static_cast<int32_t>(u32(p)); }

// One colour channel of a 16- or 32-bit pixel under a bit mask, scaled to 8 bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // None for a mask whose bits are not one contiguous run.
    static std::optional<Channel> of(uint32_t mask) {
        Channel channel;
        channel.mask = mask;
        if (mask == 0) return channel;
        channel.shift = std::countr_zero(mask);
        const uint32_t run = mask >> channel.shift;
        if ((run & (run + 1)) != 0) return std::nullopt;
        channel.bits = std::popcount(run);
        return channel;
    }

    // A wider channel keeps its 8 highest bits; a narrower one repeats its bits downwards, so
    // that all ones is 255 and all zeros 0 at every width. Without a mask, 255: an image without
    // an alpha mask is opaque.
    uint8_t value(uint32_t pixel) const {
        if (bits == 0) return 255;
        const uint32_t raw = (pixel & mask) >> shift;
        if (bits >= 8) return static_cast<uint8_t>(raw >> (bits - 8));
        const uint32_t top = raw << (8 - bits);
        uint32_t value = top;
        for (int copy = bits; copy < 8; copy += bits) value |= top >> copy;
        return static_cast<uint8_t>(value);
    }
};

// How the pixels are stored.
enum class Layout {
    palette,    // 1, 4 or 8 bits of palette index a pixel
    runLength,  // 4- or 8-bit palette indices, run-length encoded
    rgb24,      // blue, green, red
    masked,     // 16 or 32 bits a pixel, channels under bit masks
};

struct Header {
    int width = 0;
    int height = 0;
    bool topDown = false;
    uint16_t bitsPerPixel = 0;
    uint32_t compression = kRgb;
    uint32_t colours = 0;              // palette entries; 0 for as many as the pixels can index
    uint32_t masks[4] = {0, 0, 0, 0};  // as stored, with bit fields
    Layout layout = Layout::rgb24;
    std::array<Channel, 4> channels;  // of the masked layout
};

// The colours that palette indices name, red, green, blue and alpha each. An index past the
// palette makes the file refused rather than drawn in a guessed colour: no program writes one,
// so the file is damaged, and a guess could make it look like another photo.
struct Palette {
    std::array<std::array<uint8_t, 4>, 256> entries{};
    uint32_t size = 0;

    bool put(uint32_t index, uint8_t* out) const {
        if (index >= size) return false;
        std::memcpy(out, entries[index].data(), 4);
        return true;
    }
};

// The 12-byte header of the oldest bitmaps: 16-bit sizes, stored from the bottom, no compression.
std::optional<Header> coreHeader(const uint8_t* info) {
    Header header;
    header.width = u16(info + 4);
    header.height = u16(info + 6);
    const uint16_t planes = u16(info + 8);
    header.bitsPerPixel = u16(info + 10);
    if (header.width == 0 || header.height == 0 || planes != 1) return std::nullopt;
    switch (header.bitsPerPixel) {
        case 1:
        case 4:
        case 8:
            header.layout = Layout::palette;
            return header;
        case 24:
            header.layout = Layout::rgb24;
            return header;
        default:
            return std::nullopt;
    }
}

// The information headers of 40 bytes and longer (the longer ones add masks and colour space
// fields, which are not needed here).
std::optional<Header> infoHeader(const uint8_t* info, uint32_t infoSize) {
    Header header;
    const int32_t width = i32(info + 4);
    const int32_t height = i32(info + 8);
    const uint16_t planes = u16(info + 12);
    header.bitsPerPixel = u16(info + 14);
    header.compression = u32(info + 16);
    header.colours = u32(info + 32);
    if (width <= 0 || width > kMaxBmpWidth || height == 0 ||
        height == std::numeric_limits<int32_t>::min() || planes != 1) {
        return std::nullopt;
    }
    header.width = width;
    header.height = height < 0 ? -height : height;
    header.topDown = height < 0;
    if (infoSize >= 52) {
        for (int c = 0; c < 3; ++c) header.masks[c] = u32(info + 40 + 4 * c);
    }
    if (infoSize >= 56) header.masks[3] = u32(info + 52);

    const uint16_t bits = header.bitsPerPixel;
    const uint32_t compression = header.compression;
    if ((bits == 1 || bits == 4 || bits == 8) && compression == kRgb) {
        header.layout = Layout::palette;
    } else if ((bits == 8 && compression == kRunLength8) ||
               (bits == 4 && compression == kRunLength4)) {
        // Runs and jumps go from the bottom row up; no file stores them from the top.
        if (header.topDown) return std::nullopt;
        header.layout = Layout::runLength;
    } else if (bits == 24 && compression == kRgb) {
        header.layout = Layout::rgb24;
    } else if ((bits == 16 || bits == 32) && (compression == kRgb || compression == kBitFields)) {
        header.layout = Layout::masked;
    } else {
        return std::nullopt;
    }
    return header;
}

// The channels of a masked layout: the file's masks with bit fields, otherwise 5-5-5 for 16 bits
// and 8-8-8 for 32 (whose fourth byte is unused). Alpha only from an alpha mask.
bool setChannels(Header& header) {
    uint32_t masks[4] = {0, 0, 0, 0};
    if (header.compression == kBitFields) {
        std::copy(std::begin(header.masks), std::end(header.masks), masks);
    } else if (header.bitsPerPixel == 16) {
        masks[0] = 0x7C00;
        masks[1] = 0x03E0;
        masks[2] = 0x001F;
    } else {
        masks[0] = 0x00FF0000;
        masks[1] = 0x0000FF00;
        masks[2] = 0x000000FF;
    }
    const uint64_t pixelBits = (uint64_t{1} << header.bitsPerPixel) - 1;
    for (int c = 0; c < 4; ++c) {
        const std::optional<Channel> channel = Channel::of(masks[c]);
        if (!channel || (c < 3 && masks[c] == 0) || (masks[c] & ~pixelBits) != 0) return false;
        header.channels[c] = *channel;
    }
    return true;
}

bool readUncompressed(ByteSource& bytes, const Header& header, const Palette& palette,
                      const BmpCallbacks& callbacks) {
    const auto width = static_cast<size_t>(header.width);
    const size_t bits = header.bitsPerPixel;
    const size_t stride = (width * bits + 31) / 32 * 4;
    std::vector<uint8_t> raw(stride);
    std::vector<uint8_t> rgba(width * 4);
    const std::array<Channel, 4>& channels = header.channels;

    for (int line = 0; line < header.height; ++line) {
        if (!bytes.read(raw)) return false;
        const uint8_t* in = raw.data();
        uint8_t* out = rgba.data();
        switch (header.layout) {
            case Layout::palette: {
                // The first pixel of a byte is in its highest bits.
                const uint32_t indexMask = (1u << bits) - 1;
                for (size_t x = 0; x < width; ++x, out += 4) {
                    const size_t bit = x * bits;
                    const uint32_t index = (in[bit / 8] >> (8 - bits - bit % 8)) & indexMask;
                    if (!palette.put(index, out)) return false;
                }
                break;
            }
            case Layout::rgb24:
                for (size_t x = 0; x < width; ++x, out += 4, in += 3) {
                    out[0] = in[2];
                    out[1] = in[1];
                    out[2] = in[0];
                    out[3] = 255;
                }
                break;
            case Layout::masked:
                for (size_t x = 0; x < width; ++x, out += 4, in += bits / 8) {
                    const uint32_t pixel = bits == 16 ? u16(in) : u32(in);
                    for (int c = 0; c < 4; ++c) out[c] = channels[c].value(pixel);
                }
                break;
            case Layout::runLength:  // read by readRunLength
                return false;
        }
        callbacks.row(header.topDown ? line : header.height - 1 - line, 0, rgba);
    }
    return true;
}

// Runs of 4- or 8-bit indices. Pixels a run would put past the end of its row are dropped, and
// a jump past the last row ends the image, so no file reaches outside the image. Only the stretch
// of a row that runs painted is handed on and cleared again, and rows left empty (by ends of
// line, jumps or the end of the bitmap) cost nothing, so a file of a few bytes that declares a
// huge picture is read in a few steps.
bool readRunLength(ByteSource& bytes, const Header& header, const Palette& palette,
                   const BmpCallbacks& callbacks) {
    const auto width = static_cast<size_t>(header.width);
    const bool nibbles = header.bitsPerPixel == 4;
    std::vector<uint8_t> rgba(width * 4, 0);
    int rowsDone = 0;  // rows are stored from the bottom
    size_t x = 0;
    // The painted stretch of the current row, [first, end); empty when first >= end.
    size_t first = width;
    size_t end = 0;
    auto finishRow = [&] {
        if (first < end) {
            const std::span<uint8_t> painted(rgba.data() + first * 4, (end - first) * 4);
            callbacks.row(header.height - 1 - rowsDone, static_cast<int>(first), painted);
            std::fill(painted.begin(), painted.end(), uint8_t{0});
        }
        ++rowsDone;
        first = width;
        end = 0;
        x = 0;
    };
    // Puts `count` pixels whose indices `indexAt` gives, those inside the row only.
    auto put = [&](size_t count, auto indexAt) {
        const size_t inside = x < width ? std::min(count, width - x) : 0;
        for (size_t i = 0; i < inside; ++i) {
            if (!palette.put(indexAt(i), rgba.data() + (x + i) * 4)) return false;
        }
        if (inside > 0) {
            first = std::min(first, x);
            end = std::max(end, x + inside);
        }
        x += count;
        return true;
    };

    std::array<uint8_t, 256> literal;
    while (rowsDone < header.height) {
        uint8_t pair[2];
        if (!bytes.read(pair)) return false;
        const size_t count = pair[0] > 0 ? pair[0] : pair[1];
        if (pair[0] > 0) {
            // A run of one index, or with 4 bits two indices taking turns, the high one first.
            const uint8_t value = pair[1];
            const bool ok =
                nibbles ? put(count, [&](size_t i) { return value >> (i % 2 ? 0 : 4) & 15; })
                        : put(count, [&](size_t) { return value; });
            if (!ok) return false;
        } else if (pair[1] == 0) {
            finishRow();
        } else if (pair[1] == 1) {
            finishRow();
            rowsDone = header.height;
        } else if (pair[1] == 2) {
            // Right and up: the rows passed over stay empty.
            uint8_t delta[2];
            if (!bytes.read(delta)) return false;
            const size_t column = x + delta[0];
            if (delta[1] > 0) {
                finishRow();
                rowsDone += std::min(delta[1] - 1, header.height - rowsDone);
            }
            x = column;
        } else {
            // Literal indices, padded to an even number of bytes.
            const size_t length = nibbles ? (count + 1) / 2 : count;
            if (!bytes.read(std::span(literal.data(), length + (length & 1)))) return false;
            const bool ok =
                nibbles
                    ? put(count, [&](size_t i) { return literal[i / 2] >> (i % 2 ? 0 : 4) & 15; })
                    : put(count, [&](size_t i) { return literal[i]; });
            if (!ok) return false;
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
    if (infoSize != kCoreHeaderSize && infoSize != 40 && infoSize != 52 && infoSize != 56 &&
        infoSize != 108 && infoSize != 124) {
        return false;
    }
    std::array<uint8_t, 124> info{};
    if (!bytes.read(std::span(info.data() + 4, infoSize - 4))) return false;
    uint64_t position = kFileHeaderSize + infoSize;

    const bool core = infoSize == kCoreHeaderSize;
    std::optional<Header> parsed =
        core ? coreHeader(info.data()) : infoHeader(info.data(), infoSize);
    if (!parsed) return false;
    Header& header = *parsed;

    if (header.compression == kBitFields && infoSize == 40) {
        // The three colour masks follow the short header.
        uint8_t masks[12];
        if (!bytes.read(masks)) return false;
        position += sizeof masks;
        for (int c = 0; c < 3; ++c) header.masks[c] = u32(masks + 4 * c);
    }
    if (header.layout == Layout::masked && !setChannels(header)) return false;

    Palette palette;
    if (header.layout == Layout::palette || header.layout == Layout::runLength) {
        const uint32_t most = 1u << header.bitsPerPixel;
        uint32_t colours = header.colours == 0 ? most : header.colours;
        if (colours > most) return false;
        // The core header has no count: its palette is whatever lies before the pixels, up to
        // one entry per index. Its entries are three bytes, the others' four.
        const size_t entrySize = core ? 3 : 4;
        if (core) {
            const uint64_t room = pixelOffset > position ? pixelOffset - position : 0;
            colours = static_cast<uint32_t>(std::min<uint64_t>(colours, room / entrySize));
        }
        for (uint32_t i = 0; i < colours; ++i) {
            uint8_t entry[4];  // blue, green, red, unused
            if (!bytes.read(std::span(entry, entrySize))) return false;
            palette.entries[i] = {entry[2], entry[1], entry[0], 255};
        }
        palette.size = colours;
        position += uint64_t{colours} * entrySize;
    }

    if (pixelOffset < position || !bytes.skip(pixelOffset - position)) return false;
    if (!callbacks.accept(header.width, header.height)) return false;
    return header.layout == Layout::runLength ? readRunLength(bytes, header, palette, callbacks)
                                              : readUncompressed(bytes, header, palette, callbacks);
}

}  // namespace sorvane
