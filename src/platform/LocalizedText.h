#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorvane {

// Finds a text inside others without regard to letter case under the current locale (ICU's
// default locale; Turkish and Azerbaijani dotted and dotless i included); accents and other
// marks still count, and composed and decomposed forms match. Texts are UTF-8; invalid bytes
// count as U+FFFD. An empty needle is never found.
// Thread safety: an immutable value after construction; any thread may search with it.
class CaseInsensitiveSearch {
public:
    explicit CaseInsensitiveSearch(std::string_view needle);

    bool isFoundIn(std::string_view text) const;
    // For many ASCII texts lowered once: when isFoundIn(text) of every ASCII text is whether
    // asciiLowercased(text) holds this, the needle in that form; none otherwise (a Turkic locale,
    // a needle outside ASCII, an empty needle).
    std::optional<std::string_view> asciiLowercaseNeedle() const;

private:
    bool turkic_ = false;
    bool asciiNeedle_ = false;
    std::string asciiFolded_;      // the needle in ASCII lower case, when it is ASCII
    std::u16string foldedNeedle_;  // the needle's caseless form
};

// One search: CaseInsensitiveSearch(needle).isFoundIn(text).
bool localizedCaseInsensitiveContains(std::string_view text, std::string_view needle);

}  // namespace sorvane
