#include "platform/LocalizedText.h"

#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace sorvane {
namespace {

// The ICU locale identifier of the environment's locale for one category ("de_DE.UTF-8@euro"
// becomes "de_DE"); empty for the root rules.
std::string localeFromEnvironment(const char* categoryVariable) {
    std::string value;
    for (const char* name : {"LC_ALL", categoryVariable, "LANG"}) {
        const char* text = std::getenv(name);
        if (text != nullptr && *text != '\0') {
            value = text;
            break;
        }
    }
    value = value.substr(0, value.find_first_of(".@"));
    if (value == "C" || value == "POSIX") value.clear();
    return value;
}

// Collators are not safe to share between threads, and building one is costly: each thread keeps
// the one for the locale it last used.
icu::Collator& standardCollator() {
    struct Cache {
        std::string locale;
        std::unique_ptr<icu::Collator> collator;
    };
    thread_local Cache cache;
    std::string locale = localeFromEnvironment("LC_COLLATE");
    if (cache.collator && cache.locale == locale) return *cache.collator;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale(locale.c_str()), status));
    if (U_FAILURE(status) || !collator) {
        status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    if (!collator) std::abort();  // ICU without its root data cannot run at all
    status = U_ZERO_ERROR;
    collator->setStrength(icu::Collator::TERTIARY);
    collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    cache.locale = std::move(locale);
    cache.collator = std::move(collator);
    return *cache.collator;
}

icu::UnicodeString unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// The caseless form: composed, case-folded, composed again. Composed forms keep a mark bound to
// its letter, so "e" is not found inside "é" whichever way either was written, and the Turkic
// folding sees "İ" as one letter.
icu::UnicodeString caselessForm(std::string_view text, bool turkic) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    icu::UnicodeString form = unicode(text);
    if (U_FAILURE(status)) return form.foldCase();
    form = nfc->normalize(form, status);
    form.foldCase(turkic ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT);
    icu::UnicodeString composed = nfc->normalize(form, status);
    return U_SUCCESS(status) ? composed : form;
}

bool isTurkic(const std::string& locale) {
    std::string language = locale.substr(0, locale.find_first_of("_-"));
    return language == "tr" || language == "az";
}

}  // namespace

int localizedStandardCompare(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult result = standardCollator().compareUTF8(
        icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
        icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_FAILURE(status)) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

std::string localizedStandardSortKey(std::string_view text) {
    icu::Collator& collator = standardCollator();
    icu::UnicodeString source = unicode(text);
    std::vector<uint8_t> key(64 + static_cast<size_t>(source.length()) * 4);
    int32_t length = collator.getSortKey(source, key.data(), static_cast<int32_t>(key.size()));
    if (length > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<size_t>(length));
        length = collator.getSortKey(source, key.data(), length);
    }
    // The key ends with a NUL that adds nothing to the order.
    if (length > 0 && key[static_cast<size_t>(length) - 1] == 0) --length;
    return std::string(reinterpret_cast<const char*>(key.data()), static_cast<size_t>(length));
}

bool localizedCaseInsensitiveContains(std::string_view text, std::string_view needle) {
    if (needle.empty()) return false;
    bool turkic = isTurkic(localeFromEnvironment("LC_CTYPE"));
    icu::UnicodeString foldedNeedle = caselessForm(needle, turkic);
    if (foldedNeedle.isEmpty()) return false;
    return caselessForm(text, turkic).indexOf(foldedNeedle) >= 0;
}

std::string_view trimmingWhitespaceAndNewlines(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    int32_t length = static_cast<int32_t>(text.size());
    int32_t start = 0;
    while (start < length) {
        int32_t next = start;
        UChar32 c;
        U8_NEXT(bytes, next, length, c);
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        start = next;
    }
    int32_t end = length;
    while (end > start) {
        int32_t previous = end;
        UChar32 c;
        U8_PREV(bytes, start, previous, c);
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        end = previous;
    }
    return text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}

}  // namespace sorvane
