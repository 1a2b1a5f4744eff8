/*
 * Out-of-line ASCII helpers for lowercasing, trimming, splitting and joining byte strings.
 */
#include "platform/AsciiText.h"

namespace sorvane {

std::string asciiLowercased(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = asciiLower(c);
    return out;
}

std::string_view trimmedOf(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    // An empty text or one made only of trimmed characters gives an empty view. Otherwise
    // `find_last_not_of` is sure to find a byte at or after `first`.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::string_view> splitText(std::string_view text, char separator, bool keepEmpty) {
    std::vector<std::string_view> pieces;
    if (text.empty()) return pieces;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        // Example: "a,,b," split on ',' gives "a", "", "b", "" with keepEmpty, and "a", "b"
        // without it. The views point into the caller's text, so they must not outlive it.
        const std::string_view piece = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (keepEmpty || !piece.empty()) pieces.push_back(piece);
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

std::string joinedText(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

}  // namespace sorvane
