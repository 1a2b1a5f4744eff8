#!/bin/bash
# Makes the bitmap fixtures of the reader's table test, once; the files are kept in the
# repository, so this runs again only when a kind is added. Every NAME.bmp has NAME.rgba beside
# it: the pixels a reader must see (8-bit red, green, blue, alpha; rows from the top), which the
# reader's decode must equal exactly.
#
# ImageMagick (package imagemagick) writes the kinds it can: 1-, 4- and 8-bit palettes, 8-bit
# run-length, 24-bit, 5-5-5 and 5-6-5 bit fields, 8-8-8-8 with alpha, and the 12-byte core header.
# handmade.py writes the others from the same picture. The reference pixels are what ImageMagick
# reads from each file, except for the few kinds whose channels it does not read to full range
# (see handmade.py), whose reference handmade.py writes.
set -euo pipefail
cd "$(dirname "$0")"
rm -f ./*.bmp ./*.rgba
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

size=13x7
convert -seed 7 -size $size plasma:fractal "$work/picture.png"
convert "$work/picture.png" -alpha on -channel A -fx '0.1+0.9*i/w' +channel "$work/alpha.png"
# Blocks of one colour, so that run-length encoding has runs to make.
convert -seed 8 -size 5x3 plasma:fractal -sample "$size!" "$work/blocks.png"

convert "$work/picture.png" -colors 2 -type palette -compress None BMP3:pal1.bmp
convert "$work/picture.png" -colors 9 -type palette -compress None BMP3:pal4.bmp
convert "$work/picture.png" -colors 100 -type palette -compress None BMP3:pal8.bmp
convert "$work/blocks.png" -colors 40 -type palette -compress RLE BMP3:rle8.bmp
convert "$work/picture.png" -type truecolor BMP3:rgb24.bmp
convert "$work/picture.png" -colors 2 -type palette BMP2:core1.bmp
convert "$work/picture.png" -colors 9 -type palette BMP2:core4.bmp
convert "$work/picture.png" -colors 100 -type palette BMP2:core8.bmp
convert "$work/picture.png" -type truecolor BMP2:core24.bmp
convert "$work/picture.png" -define bmp:subtype=RGB555 BMP:rgb555.bmp
convert "$work/picture.png" -define bmp:subtype=RGB565 BMP:rgb565.bmp
convert "$work/alpha.png" BMP:argb32.bmp

convert "$work/alpha.png" -depth 8 "rgba:$work/alpha.rgba"
/usr/bin/python3 handmade.py "$work/alpha.rgba" 13 7 .

for file in *.bmp; do
    reference=${file%.bmp}.rgba
    [ -e "$reference" ] || convert "$file" -depth 8 "rgba:$reference"
done
