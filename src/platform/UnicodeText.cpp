/*
 * Applies ICU's Unicode character classes to UTF-8 text. A shared walker decodes one code point at
 * a time with U8_NEXT and passes each one, with its byte range, to a callback. Trimming uses it to
 * find the first and last non-space code point; the control check uses it to stop at the first Cc
 * or Cf one.
 */
#include "platform/UnicodeText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace sorvane {
namespace {

// Calls `visit(codePoint, start, end)` for each code point; ill-formed sequences give a negative
// code point. Stops when `visit` returns false.
template <typename Visit>
void forEachCodePoint(std::string_view text, Visit visit) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    // ICU macros take int32_t offsets, which is why both public functions handle longer text
    // without calling here.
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
    // Tab through CR and U+0085 are Cc in Unicode, not separators, so u_charType alone would not
    // report them as space.
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85) return true;
    const int8_t type = u_charType(c);
    return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

}  // namespace

std::string trimmingWhitespaceAndNewlines(std::string_view text) {
    if (text.size() > static_cast<size_t>(INT32_MAX)) return std::string(text);
    // begin == text.size() means no text has been seen yet. For "  ab\n", begin becomes 2 and end
    // 4, giving "ab"; all-space text leaves end at 0 and yields an empty string.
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

}  // namespace sorvane
