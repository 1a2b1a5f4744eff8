#include "platform/LocalizedText.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstring>

#include "platform/AsciiText.h"

namespace sorvane {
namespace {

// The caseless form: composed, case-folded, composed again. Composed forms keep a mark bound to
// its letter, so "e" is not found inside "é" whichever way either was written, and the Turkic
// folding sees "İ" as one letter.
icu::UnicodeString caselessForm(std::string_view text, bool turkic) {
    icu::UnicodeString form = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    const uint32_t options = turkic ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return form.foldCase(options);
    icu::UnicodeString composed = nfc->normalize(form, status);
    if (U_FAILURE(status)) return form.foldCase(options);
    composed.foldCase(options);
    icu::UnicodeString result = nfc->normalize(composed, status);
    return U_SUCCESS(status) ? result : composed;
}

}  // namespace

CaseInsensitiveSearch::CaseInsensitiveSearch(std::string_view needle) {
    const char* language = icu::Locale::getDefault().getLanguage();
    turkic_ = std::strcmp(language, "tr") == 0 || std::strcmp(language, "az") == 0;
    // In Turkish the ASCII letter I folds outside ASCII, so only other locales take the short way.
    asciiNeedle_ = !turkic_ && isAsciiText(needle);
    if (asciiNeedle_) {
        asciiFolded_.resize(needle.size());
        std::transform(needle.begin(), needle.end(), asciiFolded_.begin(), asciiLower);
    }
    icu::UnicodeString folded = caselessForm(needle, turkic_);
    foldedNeedle_.assign(folded.getBuffer(), static_cast<size_t>(folded.length()));
}

bool CaseInsensitiveSearch::isFoundIn(std::string_view text) const {
    if (foldedNeedle_.empty()) return false;
    if (asciiNeedle_ && isAsciiText(text)) {
        // Outside Turkic locales ASCII letters fold to ASCII letters and nothing else folds to
        // them, so plain ASCII texts compare byte by byte.
        auto found = std::search(text.begin(), text.end(), asciiFolded_.begin(), asciiFolded_.end(),
                                 [](char a, char b) { return asciiLower(a) == b; });
        return found != text.end();
    }
    icu::UnicodeString needle(false, foldedNeedle_.data(),
                              static_cast<int32_t>(foldedNeedle_.size()));
    return caselessForm(text, turkic_).indexOf(needle) >= 0;
}

std::optional<std::string_view> CaseInsensitiveSearch::asciiLowercaseNeedle() const {
    if (!asciiNeedle_ || asciiFolded_.empty()) return std::nullopt;
    return asciiFolded_;
}

bool localizedCaseInsensitiveContains(std::string_view text, std::string_view needle) {
    return CaseInsensitiveSearch(needle).isFoundIn(text);
}

}  // namespace sorvane
