/*
 * Decodes UTF-8 by hand instead of through Qt, so each byte that is not part of a well-formed
 * sequence is shown as its own \xHH and never merged into one replacement character. Well-formed
 * code points are then escaped by category: control characters, and format characters other than
 * the joiners.
 */
#include "viewmodel/ShownText.h"

#include <QChar>

namespace sorvane {
namespace {

bool needsShownEscape(char32_t c) {
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Other_Control) return true;
    // The joiners shape scripts and emoji; they act on nothing.
    return category == QChar::Other_Format && c != 0x200C && c != 0x200D;
}

QString hex(unsigned value, int digits) {
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0'));
}

// The code point starting at `text[i]` and its length in bytes; length 0 for an ill-formed one.
std::pair<char32_t, size_t> decode(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    // ASCII is its own code point, one byte long.
    if (lead < 0x80) return {lead, 1};
    // Lead bytes 0xC0 and 0xC1 can only start overlong forms, and 0xF5 and above can only encode
    // code points past U+10FFFF. Continuation bytes 0x80–0xBF cannot start a sequence. All of
    // these fall to the else branch and are rejected.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        return {0, 0};
    }
    // A sequence cut off by the end of the text is ill-formed.
    if (i + length > text.size()) return {0, 0};
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {0, 0};
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), code points past U+10FFFF and
    // surrogates.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 0};
    return {c, length};
}

}  // namespace

QString shownText(std::string_view outside) {
    QString shown;
    shown.reserve(static_cast<qsizetype>(outside.size()));
    size_t i = 0;
    while (i < outside.size()) {
        const auto [c, length] = decode(outside, i);
        if (length == 0) {
            // Only the first byte is escaped, and decoding resumes at the next one. For example,
            // the bytes 61 FF 62 show as a\xffb.
            shown += QStringLiteral("\\x") + hex(static_cast<unsigned char>(outside[i]), 2);
            ++i;
            continue;
        }
        i += length;
        if (!needsShownEscape(c)) {
            shown += QString::fromUcs4(&c, 1);
        } else if (c == '\t') {
            shown += QStringLiteral("\\t");
        } else if (c == '\n') {
            shown += QStringLiteral("\\n");
        } else if (c == '\r') {
            shown += QStringLiteral("\\r");
        } else if (c <= 0xFF) {
            shown += QStringLiteral("\\x") + hex(c, 2);
        } else if (c <= 0xFFFF) {
            shown += QStringLiteral("\\u") + hex(c, 4);
        } else {
            shown += QStringLiteral("\\U") + hex(c, 8);
        }
    }
    return shown;
}

}  // namespace sorvane
