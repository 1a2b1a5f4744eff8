#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorvane {

// Byte-wise text rules for ASCII-only matters (file extensions, language codes, tool output
// lines). Bytes outside ASCII pass through unchanged; nothing here knows about Unicode
// (platform/UnicodeText.h does).

// Inline: text searches call it for every byte.
inline char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string asciiLowercased(std::string_view text);

// Whether every byte is ASCII. Without an early exit, so that the compiler reads many bytes at
// once: searches test every text they are given.
inline bool isAsciiText(std::string_view text) {
    unsigned char any = 0;
    for (char c : text) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

// `text` without any of `characters` at either end (blanks and tabs unless told otherwise).
std::string_view trimmedOf(std::string_view text, std::string_view characters = " \t");

// The pieces of `text` between the separators, in order. `keepEmpty` decides whether empty pieces
// (two separators in a row, or one at either end) are kept; an empty text has no pieces.
std::vector<std::string_view> splitText(std::string_view text, char separator, bool keepEmpty);

// The parts with `separator` between each two of them.
std::string joinedText(const std::vector<std::string>& parts, std::string_view separator);

}  // namespace sorvane
