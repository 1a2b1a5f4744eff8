#include "platform/LocalizedText.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <cstring>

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

bool localizedCaseInsensitiveContains(std::string_view text, std::string_view needle) {
    if (needle.empty()) return false;
    const char* language = icu::Locale::getDefault().getLanguage();
    bool turkic = std::strcmp(language, "tr") == 0 || std::strcmp(language, "az") == 0;
    icu::UnicodeString foldedNeedle = caselessForm(needle, turkic);
    if (foldedNeedle.isEmpty()) return false;
    return caselessForm(text, turkic).indexOf(foldedNeedle) >= 0;
}

}  // namespace sorvane
