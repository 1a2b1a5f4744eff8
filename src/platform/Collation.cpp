#include "platform/Collation.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>
#include <cstdint>

namespace sorvane {

CaseInsensitiveCollator::CaseInsensitiveCollator(const char* localeName) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = localeName ? icu::Locale(localeName) : icu::Locale::getDefault();
    collator_.reset(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status)) {
        collator_.reset();
        return;
    }
    // Secondary strength: letters and accents count, letter case does not.
    collator_->setStrength(icu::Collator::SECONDARY);
}

CaseInsensitiveCollator::~CaseInsensitiveCollator() = default;
CaseInsensitiveCollator::CaseInsensitiveCollator(CaseInsensitiveCollator&&) noexcept = default;
CaseInsensitiveCollator& CaseInsensitiveCollator::operator=(CaseInsensitiveCollator&&) noexcept =
    default;

int CaseInsensitiveCollator::compare(std::string_view a, std::string_view b) const {
    constexpr size_t kMax = static_cast<size_t>(INT32_MAX);
    if (collator_ && a.size() <= kMax && b.size() <= kMax) {
        UErrorCode status = U_ZERO_ERROR;
        UCollationResult result = collator_->compareUTF8(
            icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
            icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
        if (U_SUCCESS(status)) return static_cast<int>(result);
    }
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace sorvane
