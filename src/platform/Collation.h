#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Collator;
class Locale;
U_NAMESPACE_END

namespace sorvane {

// The locale whose collation orders texts for the user: the first of `preferredLanguages`
// (language tags, most preferred first) that names a language; without one, ICU's default
// locale. A locale that names no language ("C", "POSIX", "C.UTF-8" or nothing, which ICU reads
// as en_US_POSIX, whose collation is plain ASCII order with every capital before every small
// letter) gives the language-neutral root collation instead.
icu::Locale collationLocale(const std::vector<std::string>& preferredLanguages = {});

// The "localized standard" order of texts for the user's locale (collationLocale): ICU collation
// in which digits compare by numeric value ("file2" before "file10"). Texts are UTF-8; invalid
// bytes compare as replacement characters.
// Thread safety: compare() may be called from several threads at once.
class LocalizedStandardCollator {
public:
    explicit LocalizedStandardCollator(const std::vector<std::string>& preferredLanguages = {});
    ~LocalizedStandardCollator();
    LocalizedStandardCollator(const LocalizedStandardCollator&) = delete;
    LocalizedStandardCollator& operator=(const LocalizedStandardCollator&) = delete;

    // Negative, zero or positive as `a` sorts before, equal to or after `b`.
    int compare(std::string_view a, std::string_view b) const;

    // Bytes whose plain order is the order of compare(): for sorting many texts without
    // converting them at every comparison.
    std::string sortKey(std::string_view text) const;
    // Appends sortKey(text) to `out`: many keys kept in one buffer cost no allocation each.
    void appendSortKey(std::string_view text, std::string& out) const;

private:
    std::unique_ptr<icu::Collator> collator_;
};

// The "localized case-insensitive" order of texts: ICU collation for the user's locale
// (collationLocale) at secondary strength, so letters and accents count and letter case does not.
// Thread safety: compare() may be called from several threads at once.
class CaseInsensitiveCollator {
public:
    explicit CaseInsensitiveCollator(const std::vector<std::string>& preferredLanguages = {});
    ~CaseInsensitiveCollator();
    CaseInsensitiveCollator(const CaseInsensitiveCollator&) = delete;
    CaseInsensitiveCollator& operator=(const CaseInsensitiveCollator&) = delete;

    // Negative, zero or positive as `a` sorts before, equal to or after `b`.
    int compare(std::string_view a, std::string_view b) const;
    bool less(std::string_view a, std::string_view b) const { return compare(a, b) < 0; }

private:
    std::unique_ptr<icu::Collator> collator_;
};

// The number of user-perceived characters (grapheme clusters) of a UTF-8 text.
size_t graphemeClusterCount(std::string_view text);

// The first `count` user-perceived characters of a UTF-8 text (all of it when it has fewer); a
// cut never splits a cluster or a UTF-8 sequence.
std::string_view characterPrefix(std::string_view text, size_t count);

}  // namespace sorvane
