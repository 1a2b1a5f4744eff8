#pragma once

#include <string_view>

namespace sorvane {

// Whether `text` contains `needle` when letter case is ignored under the current locale (ICU's
// default locale; Turkish and Azerbaijani dotted and dotless i included); accents and other
// marks still count, and composed and decomposed forms match. Texts are UTF-8; invalid bytes
// count as U+FFFD. An empty needle is never contained.
// Thread safety: may be called from any thread.
bool localizedCaseInsensitiveContains(std::string_view text, std::string_view needle);

}  // namespace sorvane
