#pragma once

#include <memory>
#include <string_view>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Collator;
U_NAMESPACE_END

namespace sorvane {

// Orders texts (UTF-8) the way a locale orders them while ignoring letter case, as people expect
// lists of names to be sorted. Made once per sort: building the collator is the expensive part.
// Thread safety: an instance is used by one thread at a time.
class CaseInsensitiveCollator {
public:
    // The current locale (ICU's default, from the environment) unless a locale name is given.
    explicit CaseInsensitiveCollator(const char* localeName = nullptr);
    ~CaseInsensitiveCollator();
    CaseInsensitiveCollator(CaseInsensitiveCollator&&) noexcept;
    CaseInsensitiveCollator& operator=(CaseInsensitiveCollator&&) noexcept;

    // Negative, zero or positive as `a` sorts before, equal to or after `b`. Without a usable
    // collator the texts are compared byte by byte.
    int compare(std::string_view a, std::string_view b) const;
    bool less(std::string_view a, std::string_view b) const { return compare(a, b) < 0; }

private:
    std::unique_ptr<icu::Collator> collator_;
};

}  // namespace sorvane
