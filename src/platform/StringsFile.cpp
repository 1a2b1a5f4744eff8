/*
 * Parses localized strings tables from raw bytes into a key-to-value map. parseStringsFile rejects
 * oversized input and sends a binary property list straight to parseCompiled. It decodes anything
 * else to UTF-8, removing a UTF-8 or UTF-16 byte-order mark. Decoded text whose first non-space
 * character is '<' goes to parseCompiled as an XML property list. All other text goes to
 * TextReader. Every path yields either a whole table or none. loadStringsFile admits only regular
 * files before reading.
 */
#include "platform/StringsFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>

#include "platform/FileIO.h"
#include "platform/PropertyList.h"
#include "platform/TextEncoding.h"

namespace sorvane {
namespace {

// Encodes one code point as one to four UTF-8 bytes, chosen by its range. For example, 0xE9 gives
// C3 A9. Both callers pass at most 0x10FFFF, because a surrogate pair combines to at most that.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// UTF-16 without its byte-order mark as UTF-8; none for an odd length or an unpaired surrogate.
std::optional<std::string> utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    // Picks the byte order of each unit. i + 1 stays in range because the length was checked to be
    // even.
    auto unitAt = [&](size_t i) {
        const auto high = static_cast<uint8_t>(bytes[bigEndian ? i : i + 1]);
        const auto low = static_cast<uint8_t>(bytes[bigEndian ? i + 1 : i]);
        return static_cast<uint32_t>(high << 8 | low);
    };
    std::string out;
    // One unit yields at most three bytes, and a pair of units yields four. This reserve therefore
    // covers the whole output.
    out.reserve(bytes.size() / 2 * 3);
    for (size_t i = 0; i < bytes.size(); i += 2) {
        uint32_t unit = unitAt(i);
        // A low surrogate reached here has no high surrogate before it.
        if (isLowSurrogate(unit)) return std::nullopt;
        if (isHighSurrogate(unit)) {
            // The high surrogate needs a following unit that is a low surrogate. For example, D83D
            // DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            if (i + 2 >= bytes.size() || !isLowSurrogate(unitAt(i + 2))) return std::nullopt;
            unit = 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00);
            i += 2;
        }
        appendUtf8(out, unit);
    }
    return out;
}

// The file's text as UTF-8, its byte-order mark removed; none when it is not well-formed.
std::optional<std::string> decodedText(std::string_view bytes) {
    // A UTF-16 mark is removed before conversion. Text with no mark, or with a UTF-8 mark, must be
    // valid UTF-8 as a whole.
    if (bytes.starts_with("\xFF\xFE")) return utf16ToUtf8(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return utf16ToUtf8(bytes.substr(2), true);
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    if (!isValidUtf8(bytes)) return std::nullopt;
    return std::string(bytes);
}

// The characters an unquoted word may contain. Any other character ends the word.
bool isUnquotedCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$' || c == '/' || c == ':' || c == '.' || c == '-';
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Assumes isHexDigit(c) holds; other characters give a meaningless value.
uint32_t hexValue(char c) {
    if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
    return static_cast<uint32_t>(c - 'A' + 10);
}

// A recursive-descent reader over well-formed UTF-8 text; every method returns false on the
// first fault and the caller discards everything read.
class TextReader {
public:
    explicit TextReader(std::string_view text) : text_(text) {}

    std::optional<StringsTable> read() {
        StringsTable table;
        // skipSpaceAndComments fails only on an unterminated comment, which ends the loop and
        // returns none. Reaching the end between entries finishes the table, so empty text gives
        // an empty table.
        while (skipSpaceAndComments()) {
            if (atEnd()) return table;
            std::string key, value;
            if (!readString(key) || !skipSpaceAndComments() || !expect('=') ||
                !skipSpaceAndComments() || !readString(value) || !skipSpaceAndComments() ||
                !expect(';')) {
                return std::nullopt;
            }
            // A later entry with the same key overwrites the earlier one.
            table.insert_or_assign(std::move(key), std::move(value));
        }
        return std::nullopt;
    }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    // Beyond the end this yields '\0', which no lookahead test accepts. Callers therefore need no
    // separate bounds check.
    char peek(size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }

    bool expect(char c) {
        if (atEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    // False only for an unterminated block comment.
    bool skipSpaceAndComments() {
        while (!atEnd()) {
            const char c = text_[pos_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
                ++pos_;
            } else if (c == '/' && peek(1) == '*') {
                const size_t end = text_.find("*/", pos_ + 2);
                if (end == std::string_view::npos) return false;
                pos_ = end + 2;
            } else if (c == '/' && peek(1) == '/') {
                // The line break is left in place for the white-space branch to skip.
                const size_t end = text_.find_first_of("\r\n", pos_ + 2);
                pos_ = end == std::string_view::npos ? text_.size() : end;
            } else {
                break;
            }
        }
        return true;
    }

    bool readString(std::string& out) {
        if (atEnd()) return false;
        if (text_[pos_] == '"') return readQuoted(out);
        const size_t start = pos_;
        while (!atEnd() && isUnquotedCharacter(text_[pos_])) ++pos_;
        out.assign(text_.substr(start, pos_ - start));
        return pos_ > start;
    }

    bool readQuoted(std::string& out) {
        ++pos_;  // the opening quote
        while (!atEnd()) {
            // Characters other than a backslash, including line breaks and the bytes of multi-byte
            // characters, are copied unchanged.
            const char c = text_[pos_++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash just before the end leaves the string unterminated.
            if (atEnd()) return false;
            const char e = text_[pos_++];
            switch (e) {
                case 'a':
                    out += '\a';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'v':
                    out += '\v';
                    break;
                case 'U':
                    if (!readUnicodeEscape(out)) return false;
                    break;
                default:
                    // Takes up to three octal digits in total. For example, \101 gives 1*8+0 = 8,
                    // then 8*8+1 = 65, which is 'A'.
                    if (e >= '0' && e <= '7') {
                        uint32_t value = static_cast<uint32_t>(e - '0');
                        for (int digits = 1; digits < 3 && peek() >= '0' && peek() <= '7';
                             ++digits) {
                            value = value * 8 + static_cast<uint32_t>(text_[pos_++] - '0');
                        }
                        // Octal escapes above 0177 name bytes of a legacy encoding.
                        if (value > 0x7F) return false;
                        out += static_cast<char>(value);
                    } else {
                        // This also covers \" and \\, which stand for the quote and the backslash.
                        out += e;  // the rest of a multi-byte character follows as it is
                    }
            }
        }
        return false;
    }

    // After "\U": one to four hex digits; a high surrogate needs a "\U" low surrogate next.
    bool readUnicodeEscape(std::string& out) {
        // Reads at most four digits, so "\U12345" takes 0x1234 and keeps '5' as plain text.
        std::optional<uint32_t> unit = hexUnit();
        if (!unit) return false;
        uint32_t cp = *unit;
        if (isLowSurrogate(cp)) return false;
        if (isHighSurrogate(cp)) {
            // The low half must follow at once as another "\U" escape. A high surrogate on its own
            // is rejected.
            if (peek() != '\\' || peek(1) != 'U') return false;
            pos_ += 2;
            std::optional<uint32_t> low = hexUnit();
            if (!low || !isLowSurrogate(*low)) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (*low - 0xDC00);
        }
        appendUtf8(out, cp);
        return true;
    }

    std::optional<uint32_t> hexUnit() {
        uint32_t value = 0;
        int digits = 0;
        // Stops at four digits or at the first non-hex character. No digits at all fails.
        while (digits < 4 && isHexDigit(peek())) {
            value = value * 16 + hexValue(text_[pos_++]);
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        return value;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

// The compiled forms: a property list whose top level is a dictionary of strings.
std::optional<StringsTable> parseCompiled(std::string_view bytes) {
    std::optional<PlistValue> value = parsePropertyList(bytes);
    // A top level that is not a dictionary is rejected. So is any single value that is not a
    // string, which discards the whole table.
    if (!value || value->asDict() == nullptr) return std::nullopt;
    StringsTable table;
    for (const PlistEntry& entry : *value->asDict()) {
        std::optional<std::string> text = entry.value.asString();
        if (!text) return std::nullopt;
        table.insert_or_assign(entry.key, std::move(*text));
    }
    return table;
}

}  // namespace

std::optional<StringsTable> parseStringsFile(std::string_view bytes) {
    // The size cap is checked before any decoding or parsing work.
    if (bytes.size() > kMaxStringsFileBytes) return std::nullopt;
    // The binary form is recognized on the raw bytes, since it is not text and would fail
    // decoding.
    if (bytes.starts_with("bplist")) return parseCompiled(bytes);
    std::optional<std::string> text = decodedText(bytes);
    if (!text) return std::nullopt;
    const size_t first = text->find_first_not_of(" \t\r\n");
    // The XML form is recognized only after decoding, so UTF-16 XML also reaches parseCompiled, as
    // UTF-8 text.
    if (first != std::string::npos && (*text)[first] == '<') return parseCompiled(*text);
    return TextReader(*text).read();
}

std::optional<StringsTable> loadStringsFile(const std::string& path) {
    // A fifo or device in place of the file must not block or flood the reader.
    struct stat st;
    // stat follows symbolic links, so a link to a regular file is accepted and a link to anything
    // else is refused.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::optional<std::string> bytes = readWholeFile(path, kMaxStringsFileBytes);
    if (!bytes) return std::nullopt;
    return parseStringsFile(*bytes);
}

}  // namespace sorvane
