#include "platform/Collation.h"

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utext.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace sorvane {
namespace {

bool namesALanguage(const icu::Locale& locale) {
    return !locale.isBogus() && locale.getLanguage()[0] != '\0' &&
           std::strcmp(locale.getVariant(), "POSIX") != 0;
}

// The collator of the user's locale; the root collator when that one cannot be made.
std::unique_ptr<icu::Collator> makeCollator(const std::vector<std::string>& preferredLanguages) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(collationLocale(preferredLanguages), status));
    if (U_FAILURE(status) || !collator) {
        status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    return collator;
}

}  // namespace

icu::Locale collationLocale(const std::vector<std::string>& preferredLanguages) {
    for (const std::string& tag : preferredLanguages) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale locale = icu::Locale::forLanguageTag(
            icu::StringPiece(tag.data(), static_cast<int32_t>(tag.size())), status);
        if (U_SUCCESS(status) && namesALanguage(locale)) return locale;
    }
    icu::Locale fallback = icu::Locale::getDefault();
    return namesALanguage(fallback) ? fallback : icu::Locale::getRoot();
}

LocalizedStandardCollator::LocalizedStandardCollator(
    const std::vector<std::string>& preferredLanguages)
    : collator_(makeCollator(preferredLanguages)) {
    if (collator_) {
        UErrorCode status = U_ZERO_ERROR;
        collator_->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    }
}

LocalizedStandardCollator::~LocalizedStandardCollator() = default;

std::string LocalizedStandardCollator::sortKey(std::string_view text) const {
    std::string key;
    appendSortKey(text, key);
    return key;
}

void LocalizedStandardCollator::appendSortKey(std::string_view text, std::string& out) const {
    constexpr size_t kMax = static_cast<size_t>(INT32_MAX);
    if (!collator_ || text.size() > kMax / 4) {
        out += text;  // the fallback order
        return;
    }
    // UTF-16 needs no more units than UTF-8 has bytes; invalid bytes become replacement
    // characters. Usual lengths fit on the stack.
    constexpr size_t kOnStack = 512;
    UChar onStack[kOnStack];
    std::u16string onHeap;
    UChar* source = onStack;
    if (text.size() > kOnStack) {
        onHeap.resize(text.size());
        source = onHeap.data();
    }
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8WithSub(source, static_cast<int32_t>(std::max(text.size(), size_t{1})), &length,
                         text.data(), static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status)) {
        out += text;
        return;
    }
    // The key is made in a buffer of its own and then appended: growing `out` in place would
    // fill with zeros what the key then overwrites.
    uint8_t keyOnStack[1024];
    std::string keyOnHeap;
    uint8_t* key = keyOnStack;
    int32_t keyLength = collator_->getSortKey(source, length, key, sizeof keyOnStack);
    if (keyLength > static_cast<int32_t>(sizeof keyOnStack)) {
        keyOnHeap.resize(static_cast<size_t>(keyLength));
        key = reinterpret_cast<uint8_t*>(keyOnHeap.data());
        keyLength = collator_->getSortKey(source, length, key, keyLength);
    }
    // The key ends with a NUL that adds nothing to the order.
    if (keyLength > 1)
        out.append(reinterpret_cast<const char*>(key), static_cast<size_t>(keyLength) - 1);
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

CaseInsensitiveCollator::CaseInsensitiveCollator(const std::vector<std::string>& preferredLanguages)
    : collator_(makeCollator(preferredLanguages)) {
    if (collator_) collator_->setStrength(icu::Collator::SECONDARY);
}

CaseInsensitiveCollator::~CaseInsensitiveCollator() = default;

int CaseInsensitiveCollator::compare(std::string_view a, std::string_view b) const {
    return compareWith(collator_.get(), a, b);
}

namespace {

// Grapheme clusters of a UTF-8 text: how many there are (counting stops after `limit`) and the
// byte offset where the `limit`-th one ends (the text's size when it has fewer).
struct CharacterWalk {
    size_t count = 0;
    size_t endOfLimit = 0;
};

CharacterWalk walkCharacters(std::string_view text, size_t limit) {
    CharacterWalk walk;
    walk.endOfLimit = text.size();
    bool simple = true;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // Plain ASCII is one character per byte, except the pair "\r\n".
        if (c >= 0x80 || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            simple = false;
            break;
        }
    }
    if (simple) {
        walk.count = std::min(text.size(), limit == SIZE_MAX ? limit : limit + 1);
        if (limit < text.size()) walk.endOfLimit = limit;
        return walk;
    }

    // UText over the UTF-8 bytes keeps boundaries as byte offsets, so a cut never splits a
    // sequence; ill-formed bytes read as replacement characters.
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getDefault(), status));
    if (U_FAILURE(status) || !breaks) {
        utext_close(utext);
        // Without the rules, code points: lead bytes start them.
        for (size_t i = 1; i <= text.size() && walk.count <= limit; ++i) {
            if (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
            if (++walk.count == limit) walk.endOfLimit = i;
        }
        return walk;
    }
    breaks->setText(utext, status);
    for (int32_t pos = breaks->next(); pos != icu::BreakIterator::DONE && walk.count <= limit;
         pos = breaks->next()) {
        if (++walk.count == limit) walk.endOfLimit = static_cast<size_t>(pos);
    }
    utext_close(utext);
    return walk;
}

}  // namespace

size_t graphemeClusterCount(std::string_view text) { return walkCharacters(text, SIZE_MAX).count; }

std::string_view characterPrefix(std::string_view text, size_t count) {
    if (count == 0) return text.substr(0, 0);
    return text.substr(0, walkCharacters(text, count).endOfLimit);
}

}  // namespace sorvane
