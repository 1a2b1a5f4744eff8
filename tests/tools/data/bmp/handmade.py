#!/usr/bin/python3
"""Writes the bitmap fixtures that ImageMagick does not write itself: 4-bit run-length, palettes
stored from the top, 16-bit without masks, and bit-field masks of unusual widths under the 40-,
52-, 56-, 108- and 124-byte information headers.

Usage: handmade.py PICTURE.rgba WIDTH HEIGHT OUT_DIR
PICTURE.rgba holds WIDTH x HEIGHT pixels of 8-bit red, green, blue and alpha, rows from the top.

ImageMagick 6 misreads a few of these kinds: it reads alpha of one or two bits and channels of 4
and 10 bits short of full range (all ones as 128, 192, 240 and 254), and under a 52-byte header
also 6-bit channels (all ones as 252) and an alpha mask that the header does not hold. For those
this script also writes NAME.rgba, the pixels a reader must see, from the values it stored: each
channel of `bits` bits widened to 8 by repeating its bits downwards (all ones is 255) or, when
wider, by keeping its highest 8 bits. make-fixtures.sh has ImageMagick read the others.
"""
import struct
import sys

RGB, RLE8, RLE4, BITFIELDS = 0, 1, 2, 3

# Six colours, so that a row has runs, pairs and lone pixels for the run-length encoder.
PALETTE = [(0, 0, 0), (255, 255, 255), (200, 40, 30), (30, 160, 60), (40, 60, 220), (250, 200, 0)]


def bitmap(width, height, bits, compression, pixels, info_size=40, palette=(), masks=(),
           top_down=False):
    """The whole file: headers, masks (after a 40-byte header), palette, pixel bytes."""
    info = struct.pack('<IiiHHIIiiII', info_size, width, -height if top_down else height, 1,
                       bits, compression, len(pixels), 2835, 2835, len(palette), 0)
    after = b''
    if info_size == 40:
        if compression == BITFIELDS:
            after = b''.join(struct.pack('<I', m) for m in masks[:3])
    else:
        stored = (list(masks) + [0, 0, 0, 0])[:3 if info_size == 52 else 4]
        info += b''.join(struct.pack('<I', m) for m in stored)
        info += bytes(info_size - len(info))  # colour space, end points, gamma: zero
    table = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in palette)
    offset = 14 + len(info) + len(after) + len(table)
    head = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    return head + info + after + table + pixels


def nearest(pixel):
    return min(range(len(PALETTE)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(PALETTE[i], pixel[:3])))


def rows_in_file_order(rows, top_down):
    return rows if top_down else rows[::-1]


def packed(rows, bits, top_down):
    """Palette indices packed `bits` to a pixel, the first pixel in the high bits, rows padded to
    four bytes."""
    out = b''
    for row in rows_in_file_order(rows, top_down):
        line = 0
        for index in row:
            line = (line << bits) | index
        total = len(row) * bits
        stride = (total + 31) // 32 * 32
        out += (line << (stride - total)).to_bytes(stride // 8, 'big')
    return out


def rle4(rows):
    """4-bit run-length: a run of one colour, two colours taking turns for a lone pair, literal
    stretches of three or more, an end of line after each row but the last, an end of bitmap."""
    out = bytearray()
    for row in rows_in_file_order(rows, False):
        x = 0
        while x < len(row):
            run = 1
            while x + run < len(row) and row[x + run] == row[x] and run < 255:
                run += 1
            if run >= 2:
                out += bytes([run, row[x] << 4 | row[x]])
                x += run
                continue
            # Literal until the next run of two.
            end = x + 1
            while end < len(row) and not (end + 1 < len(row) and row[end] == row[end + 1]):
                end += 1
            count = end - x
            if count < 3:
                pair = row[x:end]
                out += bytes([count, pair[0] << 4 | (pair[1] if count == 2 else 0)])
            else:
                nibbles = row[x:end] + [0] * (count & 1)
                data = bytes(a << 4 | b for a, b in zip(nibbles[::2], nibbles[1::2]))
                out += bytes([0, count]) + data + bytes(len(data) & 1)
            x = end
        out += b'\x00\x00'
    out[-2:] = b'\x00\x01'
    return bytes(out)


def scaled(value, bits):
    """An 8-bit value in `bits` bits, rounded."""
    return (value * ((1 << bits) - 1) + 127) // 255


def widened(raw, bits):
    """A channel value of `bits` bits read as 8 bits."""
    if bits >= 8:
        return raw >> (bits - 8)
    top = raw << (8 - bits)
    value = 0
    for shift in range(0, 8, bits):
        value |= top >> shift
    return value


def masked(picture, bits, masks, top_down, unused=0):
    """16- or 32-bit pixels with each channel of the picture under its mask, rows padded to four
    bytes; and the pixels a reader must see (alpha 255 without an alpha mask), rows from the top.
    The `unused` bits are set in every other pixel, to show that they are ignored."""
    out = b''
    for row in rows_in_file_order(picture, top_down):
        line = b''
        for x, p in enumerate(row):
            value = unused if x % 2 else 0
            for c, mask in enumerate(masks):
                shift = (mask & -mask).bit_length() - 1
                value |= scaled(p[c], bin(mask).count('1')) << shift
            line += value.to_bytes(bits // 8, 'little')
        out += line + bytes(-len(line) % 4)
    reference = b''
    for row in picture:
        for p in row:
            for c in range(4):
                width = bin(masks[c]).count('1') if c < len(masks) else 0
                reference += bytes([widened(scaled(p[c], width), width) if width else 255])
    return out, reference


def main():
    source, width, height, folder = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    data = open(source, 'rb').read()
    picture = [[tuple(data[(y * width + x) * 4:(y * width + x) * 4 + 4]) for x in range(width)]
               for y in range(height)]
    indices = [[nearest(p) for p in row] for row in picture]

    files = {
        'rle4.bmp': bitmap(width, height, 4, RLE4, rle4(indices), palette=PALETTE),
        # Six colours where 4 bits could name sixteen.
        'pal4-top-down.bmp':
            bitmap(width, height, 4, RGB, packed(indices, 4, True), palette=PALETTE,
                   top_down=True),
        'pal1-top-down-v4.bmp':
            bitmap(width, height, 1, RGB, packed([[i % 2 for i in row] for row in indices], 1, True),
                   info_size=108, palette=PALETTE[:2], top_down=True),
    }
    references = {}
    # 16- and 32-bit kinds: name, bits a pixel, masks (red, green, blue, alpha), from the top,
    # information header size, masks stored (bit fields) or implied, bits no mask covers, and
    # whether this script writes the reference pixels.
    m555 = (0x7C00, 0x03E0, 0x001F)
    kinds = [
        ('rgb16.bmp', 16, m555, False, 40, False, 0x8000, False),  # 5-5-5 by default
        ('rgb565-top-down.bmp', 16, (0xF800, 0x07E0, 0x001F), True, 40, True, 0, False),
        ('bitfields16-664-v2.bmp', 16, (0xFC00, 0x03F0, 0x000F), False, 52, True, 0, True),
        ('argb1555-top-down-v4.bmp', 16, m555 + (0x8000,), True, 108, True, 0, True),
        ('argb4444.bmp', 16, (0x0F00, 0x00F0, 0x000F, 0xF000), False, 124, True, 0, True),
        ('argb2101010-v3.bmp', 32, (0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000), False, 56,
         True, 0, True),
    ]
    for name, bits, masks, top_down, info_size, stored, unused, own_reference in kinds:
        pixels, reference = masked(picture, bits, masks, top_down, unused)
        files[name] = bitmap(width, height, bits, BITFIELDS if stored else RGB, pixels,
                             info_size=info_size, masks=masks if stored else (),
                             top_down=top_down)
        if own_reference:
            references[name] = reference

    for name, content in files.items():
        with open(f'{folder}/{name}', 'wb') as out:
            out.write(content)
    for name, pixels in references.items():
        with open(f'{folder}/{name[:-4]}.rgba', 'wb') as out:
            out.write(pixels)


if __name__ == '__main__':
    main()
