/*
 * Makes text fit to show on one line by decoding it as UTF-8. Anything that would not display as
 * itself is written as an escape: ill-formed bytes, control characters, line and paragraph
 * separators, and format characters.
 */
#include "platform/EscapedText.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace sorvane {
namespace {

bool needsEscape(UChar32 c) {
    const int8_t type = u_charType(c);
    // The line and paragraph separators break a line as a line feed does.
    if (type == U_CONTROL_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR)
        return true;
    // Format characters are escaped except the zero width non-joiner and joiner, which affect how
    // neighbouring letters are drawn.
    return type == U_FORMAT_CHAR && c != 0x200C && c != 0x200D;
}

}  // namespace

std::string escapedForDisplay(std::string_view text, LineBreaks lineBreaks) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    // ICU's UTF-8 macros index with int32_t, so only the first INT32_MAX bytes of a longer text
    // are read.
    const auto length = static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            // U8_NEXT gives a negative code point for an ill-formed sequence and moves past it.
            // Each byte it passed is shown, so a lone 0xFF byte gives \xff.
            for (int32_t b = start; b < i; ++b) out += fmt::format("\\x{:02x}", bytes[b]);
        } else if (!needsEscape(c) || (c == '\n' && lineBreaks == LineBreaks::kept)) {
            out.append(text.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c <= 0xFF) {
            out += fmt::format("\\x{:02x}", c);
        } else if (c <= 0xFFFF) {
            out += fmt::format("\\u{:04x}", c);
        } else {
            out += fmt::format("\\U{:08x}", c);
        }
    }
    return out;
}

}  // namespace sorvane
