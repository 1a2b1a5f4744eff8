#pragma once

#include <string>
#include <string_view>

namespace sorvane {

// Text rules that follow the user's current locale, done with ICU. The locale is read from the
// environment at each call (LC_ALL, then the category's own variable, then LANG; "C", "POSIX" or
// none mean the root rules), so a change of the environment takes effect at once.
// Text is taken as UTF-8; invalid sequences count as U+FFFD.
// Thread safety: every function may be called from any thread.

// Orders names the way a file browser lists them: runs of digits compare by their numeric value,
// letter case and width count only when the texts are otherwise equal. Negative, zero or positive.
int localizedStandardCompare(std::string_view a, std::string_view b);

// A key whose plain byte order is the order of localizedStandardCompare under the current
// locale; for sorting many items without converting texts at every comparison.
std::string localizedStandardSortKey(std::string_view text);

// Whether `text` contains `needle` when letter case is ignored under the current locale (Turkish
// dotted and dotless i included); accents and other marks still count. An empty needle is never
// contained.
bool localizedCaseInsensitiveContains(std::string_view text, std::string_view needle);

// The text without Unicode white space and line ends at either end.
std::string_view trimmingWhitespaceAndNewlines(std::string_view text);

}  // namespace sorvane
