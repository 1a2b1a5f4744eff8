#include "platform/Collation.h"

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/unistr.h>

#include <cstdint>

namespace sorvane {

LocalizedStandardCollator::LocalizedStandardCollator() {
    UErrorCode status = U_ZERO_ERROR;
    collator_.reset(icu::Collator::createInstance(icu::Locale::getDefault(), status));
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        collator_.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    if (collator_) {
        status = U_ZERO_ERROR;
        collator_->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    }
}

LocalizedStandardCollator::~LocalizedStandardCollator() = default;

std::string LocalizedStandardCollator::sortKey(std::string_view text) const {
    constexpr size_t kMax = static_cast<size_t>(INT32_MAX);
    if (!collator_ || text.size() > kMax / 4) return std::string(text);  // the fallback order
    icu::UnicodeString source = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::string key(64 + text.size() * 2, '\0');
    auto* buffer = reinterpret_cast<uint8_t*>(key.data());
    int32_t length = collator_->getSortKey(source, buffer, static_cast<int32_t>(key.size()));
    if (length > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<size_t>(length));
        buffer = reinterpret_cast<uint8_t*>(key.data());
        length = collator_->getSortKey(source, buffer, length);
    }
    // The key ends with a NUL that adds nothing to the order.
    key.resize(length > 0 ? static_cast<size_t>(length) - 1 : 0);
    return key;
}

namespace {

int compareWith(const icu::Collator* collator, std::string_view a, std::string_view b) {
    constexpr size_t kMax = static_cast<size_t>(INT32_MAX);
    if (collator && a.size() <= kMax && b.size() <= kMax) {
        UErrorCode status = U_ZERO_ERROR;
        UCollationResult result = collator->compareUTF8(
            icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
            icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
        if (U_SUCCESS(status)) return static_cast<int>(result);
    }
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace

int LocalizedStandardCollator::compare(std::string_view a, std::string_view b) const {
    return compareWith(collator_.get(), a, b);
}

CaseInsensitiveCollator::CaseInsensitiveCollator(const char* localeName) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = localeName ? icu::Locale(localeName) : icu::Locale::getDefault();
    collator_.reset(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        collator_.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    if (collator_) collator_->setStrength(icu::Collator::SECONDARY);
}

CaseInsensitiveCollator::~CaseInsensitiveCollator() = default;

int CaseInsensitiveCollator::compare(std::string_view a, std::string_view b) const {
    return compareWith(collator_.get(), a, b);
}

size_t graphemeClusterCount(std::string_view text) {
    bool simple = true;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // Plain ASCII is one character per byte, except the pair "\r\n".
        if (c >= 0x80 || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            simple = false;
            break;
        }
    }
    if (simple) return text.size();

    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getDefault(), status));
    if (U_FAILURE(status) || !breaks) return static_cast<size_t>(unicode.countChar32());
    breaks->setText(unicode);
    size_t count = 0;
    for (int32_t pos = breaks->next(); pos != icu::BreakIterator::DONE; pos = breaks->next()) {
        ++count;
    }
    return count;
}

}  // namespace sorvane
