#pragma once

#include <string>
#include <string_view>

namespace sorvane {

// `text` as a JSON string literal with its quotes: quotes, backslashes and characters below
// U+0020 escaped as JSON escapes them; bytes that are not well-formed UTF-8 become U+FFFD.
std::string jsonQuoted(std::string_view text);

}  // namespace sorvane
