#include "platform/UnicodeText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace sorvane {
namespace {

// Calls `visit(codePoint, start, end)` for each code point; ill-formed sequences give a negative
// code point. Stops when `visit` returns false.
template <typename Visit>
void forEachCodePoint(std::string_view text, Visit visit) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t length = static_cast<int32_t>(text.size());
    int32_t offset = 0;
    while (offset < length) {
        const int32_t start = offset;
        UChar32 c;
        U8_NEXT(bytes, offset, length, c);
        if (!visit(c, static_cast<size_t>(start), static_cast<size_t>(offset))) return;
    }
}

bool isWhitespaceOrNewline(UChar32 c) {
    if (c < 0) return false;
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85) return true;
    const int8_t type = u_charType(c);
    return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

bool needsEscape(UChar32 c) {
    const int8_t type = u_charType(c);
    if (type == U_CONTROL_CHAR) return true;
    return type == U_FORMAT_CHAR && c != 0x200C && c != 0x200D;
}

}  // namespace

std::string trimmingWhitespaceAndNewlines(std::string_view text) {
    if (text.size() > static_cast<size_t>(INT32_MAX)) return std::string(text);
    size_t begin = text.size();
    size_t end = 0;
    forEachCodePoint(text, [&](UChar32 c, size_t start, size_t stop) {
        if (!isWhitespaceOrNewline(c)) {
            if (begin == text.size()) begin = start;
            end = stop;
        }
        return true;
    });
    if (begin >= end) return {};
    return std::string(text.substr(begin, end - begin));
}

bool containsControlCharacter(std::string_view text) {
    // Too long to check means too long to trust.
    if (text.size() > static_cast<size_t>(INT32_MAX)) return true;
    bool found = false;
    forEachCodePoint(text, [&](UChar32 c, size_t, size_t) {
        if (c >= 0) {
            const int8_t type = u_charType(c);
            found = type == U_CONTROL_CHAR || type == U_FORMAT_CHAR;
        }
        return !found;
    });
    return found;
}

std::string escapingControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            for (int32_t b = start; b < i; ++b) out += fmt::format("\\x{:02x}", bytes[b]);
        } else if (!needsEscape(c)) {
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
