/*
 * Derives the short keys used to match file and folder names against installed applications:
 * lower-cased forms, forms with separators removed, letters-only forms and pieces of bundle
 * identifiers. Lower-casing has an ASCII fast path. Other text goes through ICU one run of valid
 * UTF-8 at a time, so invalid bytes never reach ICU. The other key functions are built on
 * lowerCased, splitAtDots and a trailing-version regex. The only shared state is that regex, which
 * is compiled once on first use and only read afterwards.
 */
#include "uninstall/NameKeys.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <array>
#include <climits>
#include <memory>
#include <vector>

#include "platform/AsciiText.h"

namespace sorvane {
namespace {

// Applies `transform` to every maximal run of valid UTF-8 and copies invalid bytes unchanged
// (or drops them when `keepInvalid` is false). ICU would turn invalid bytes into U+FFFD, which
// would make different file names share a key.
template <class Transform>
std::string transformValidRuns(std::string_view text, bool keepInvalid, Transform transform) {
    std::string out;
    // ICU offsets are int32_t, so text longer than INT32_MAX bytes cannot be indexed and is
    // returned untransformed.
    if (text.size() > static_cast<size_t>(INT32_MAX)) return std::string(text);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t runStart = 0;
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 c;
        // U8_NEXT moves `i` past one code point, or past the bytes of an ill-formed sequence, and
        // sets `c` negative in the second case; a valid code point only extends the current run.
        U8_NEXT(bytes, i, length, c);
        if (c >= 0) continue;
        // Flushes the valid run before the bad bytes. Example "ab\xFFc": transform("ab"), then
        // "\xFF" if kept, runStart becomes 3, and the tail step transforms "c".
        if (start > runStart) out += transform(text.substr(runStart, start - runStart));
        if (keepInvalid) out.append(text.substr(start, i - start));
        runStart = i;
    }
    if (runStart < length) out += transform(text.substr(runStart));
    return out;
}

icu::UnicodeString toUnicode(std::string_view validUtf8) {
    // The input must already be valid UTF-8 that fits in int32_t; transformValidRuns guarantees
    // both for its runs.
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(validUtf8.data(), static_cast<int32_t>(validUtf8.size())));
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Full lower-case mapping of the root locale, then NFC.
std::string lowerValid(std::string_view validUtf8) {
    icu::UnicodeString text = toUnicode(validUtf8);
    // The root locale gives mappings that do not depend on the user's language.
    text.toLower(icu::Locale::getRoot());
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    // If the NFC instance or the normalization fails, the lowered but uncomposed text is returned
    // instead of nothing.
    if (U_SUCCESS(status)) {
        icu::UnicodeString composed = nfc->normalize(text, status);
        if (U_SUCCESS(status)) text = std::move(composed);
    }
    return toUtf8(text);
}

// Returns views into `text`, so they must not outlive it. Empty components are kept: "a..b" gives
// "a", "", "b"; "" gives one empty part; a trailing dot gives a trailing empty part.
std::vector<std::string_view> splitAtDots(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t pos = 0;
    while (true) {
        size_t dot = text.find('.', pos);
        if (dot == std::string_view::npos) {
            parts.push_back(text.substr(pos));
            return parts;
        }
        parts.push_back(text.substr(pos, dot - pos));
        pos = dot + 1;
    }
}

// Calls `visit(cluster)` for each grapheme cluster of valid UTF-8 text.
template <class Visit>
void forEachCluster(std::string_view validUtf8, Visit visit) {
    icu::UnicodeString text = toUnicode(validUtf8);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> clusters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !clusters) {
        // Without break rules every code point stands alone.
        for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
            // Offsets passed to `visit` are UTF-16 indices into `text`, not bytes, and the same
            // holds on the break-iterator path.
            visit(text, i, text.moveIndex32(i, 1));
        }
        return;
    }
    clusters->setText(text);
    int32_t start = clusters->first();
    // first() is 0 and each next() is the following boundary, so [start, end) is one cluster;
    // empty text ends at DONE at once and visits nothing.
    for (int32_t end = clusters->next(); end != icu::BreakIterator::DONE;
         start = end, end = clusters->next()) {
        visit(text, start, end);
    }
}

// A tab or any Zs character (space, no-break space, ideographic space); a newline is Cc and is not
// trimmed.
bool isTrimmable(UChar32 c) { return c == 0x09 || u_charType(c) == U_SPACE_SEPARATOR; }

std::string_view trimSpacesAndTabs(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t begin = 0;
    while (begin < length) {
        int32_t next = begin;
        UChar32 c;
        U8_NEXT(bytes, next, length, c);
        // Trimming stops at the first invalid byte as well as at the first non-blank character.
        if (c < 0 || !isTrimmable(c)) break;
        begin = next;
    }
    int32_t end = length;
    while (end > begin) {
        int32_t previous = end;
        UChar32 c;
        // U8_PREV is bounded by `begin`, so the trailing walk never crosses the leading cut.
        // Example " \tEditor  " gives "Editor".
        U8_PREV(bytes, begin, previous, c);
        if (c < 0 || !isTrimmable(c)) break;
        end = previous;
    }
    return text.substr(begin, end - begin);
}

const icu::RegexPattern* trailingVersionPattern() {
    // A function-local static is initialised once, even with concurrent callers; a failed compile
    // yields nullptr, which callers treat as no version.
    static const icu::RegexPattern* const pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::RegexPattern* compiled =
            icu::RegexPattern::compile(u"\\s+\\d+(\\.\\d+)*\\s*$", 0, status);
        return U_SUCCESS(status) ? compiled : nullptr;
    }();
    return pattern;
}

// The byte offset where a trailing version begins, or the text's length when there is none.
size_t trailingVersionStart(std::string_view text) {
    const icu::RegexPattern* pattern = trailingVersionPattern();
    if (!pattern || text.size() > static_cast<size_t>(INT32_MAX)) return text.size();
    UErrorCode status = U_ZERO_ERROR;
    // A UTF-8 UText reports match positions as byte offsets into the original text, so the
    // original bytes before the version are kept exactly.
    UText* input = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_FAILURE(status)) return text.size();
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(status));
    size_t result = text.size();
    if (U_SUCCESS(status) && matcher) {
        matcher->reset(input);
        // The leftmost match is taken; because of the "$" anchor, it can only end at the end of
        // the text.
        if (matcher->find(0, status) && U_SUCCESS(status)) {
            int64_t start = matcher->start64(status);
            if (U_SUCCESS(status) && start >= 0) result = static_cast<size_t>(start);
        }
    }
    // The matcher is destroyed before its input UText is closed.
    matcher.reset();
    utext_close(input);
    return result;
}

}  // namespace

std::string lowerCased(std::string_view text) {
    // For ASCII, full lower-casing is just A–Z to a–z and NFC changes nothing, so ICU is skipped.
    if (isAsciiText(text)) {
        std::string out(text);
        for (char& c : out) c = asciiLower(c);
        return out;
    }
    // Example "Äpp\xFF": "Äpp" becomes "äpp" and the invalid byte "\xFF" is kept.
    return transformValidRuns(text, true, lowerValid);
}

std::string normalizedName(std::string_view text) {
    // Example "My-App_2.0 Beta" becomes "myapp20beta".
    std::string lower = lowerCased(text);
    std::string out;
    out.reserve(lower.size());
    // These four bytes never occur inside a multi-byte UTF-8 sequence.
    for (char c : lower) {
        if (c != ' ' && c != '-' && c != '_' && c != '.') out += c;
    }
    return out;
}

std::string bundleLastTwoKey(std::string_view bundleIdentifier) {
    std::vector<std::string> kept;
    for (std::string_view part : splitAtDots(bundleIdentifier)) {
        // Example "com.Example.-.App" keeps "com", "example", "app" and gives "exampleapp"; a
        // single component gives just that component lower-cased.
        if (part != "-") kept.push_back(lowerCased(part));
    }
    std::string out;
    // Starts two from the end, or at 0 when fewer than two components remain.
    for (size_t i = kept.size() >= 2 ? kept.size() - 2 : 0; i < kept.size(); ++i) out += kept[i];
    return out;
}

std::string lettersOnlyName(std::string_view appName) {
    std::string letters;
    // The ASCII path drops digits and punctuation byte by byte before lower-casing.
    if (isAsciiText(appName)) {
        for (char c : appName) {
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) letters += c;
        }
    } else {
        // Invalid bytes are dropped here (keepInvalid false), since they are not letters.
        letters = transformValidRuns(appName, false, [](std::string_view run) {
            icu::UnicodeString kept;
            forEachCluster(run, [&](const icu::UnicodeString& text, int32_t start, int32_t end) {
                // The whole cluster is kept when its first code point is in Lu, Ll, Lt, Lm or Lo,
                // so "e" with a combining acute stays together; clusters starting with a digit or
                // mark are dropped.
                if (U_GET_GC_MASK(text.char32At(start)) & U_GC_L_MASK) {
                    kept.append(text, start, end - start);
                }
            });
            return toUtf8(kept);
        });
    }
    return lowerCased(letters);
}

std::optional<std::string> companyComponent(std::string_view bundleIdentifier) {
    std::vector<std::string_view> parts = splitAtDots(bundleIdentifier);
    // Example "com.My-Co.app" gives "myco"; "com..app" and four-component identifiers give
    // nullopt.
    if (parts.size() != 3 || parts[1].empty()) return std::nullopt;
    return normalizedName(parts[1]);
}

std::optional<std::string> baseBundleID(std::string_view bundleIdentifier) {
    static constexpr std::array<std::string_view, 12> kHelperWords = {
        "helper",  "agent",     "daemon",      "service", "xpc",       "launcher",
        "updater", "installer", "uninstaller", "login",   "extension", "plugin"};
    std::vector<std::string_view> parts = splitAtDots(bundleIdentifier);
    if (parts.size() < 4) return std::nullopt;
    const std::string last = lowerCased(parts.back());
    bool helper = false;
    // Only an exact match counts: "com.x.y.Helper" qualifies, but "com.x.y.helpertool" does not.
    for (std::string_view word : kHelperWords) helper = helper || last == word;
    if (!helper) return std::nullopt;
    // Cuts the last component and the dot before it; sizes are in bytes of the original text, so
    // the case is kept. Example "com.example.app.XPC" gives "com.example.app".
    return std::string(
        bundleIdentifier.substr(0, bundleIdentifier.size() - parts.back().size() - 1));
}

std::string strippingTrailingVersion(std::string_view appName) {
    // Example "Editor 2.1.3" cuts at byte 6 to "Editor "; the trim then gives "Editor". A name
    // with no version is only trimmed.
    return std::string(trimSpacesAndTabs(appName.substr(0, trailingVersionStart(appName))));
}

}  // namespace sorvane
