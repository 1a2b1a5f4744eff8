#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sorvane {

// A table of localized strings, such as a bundle's InfoPlist.strings: key to value, UTF-8.
using StringsTable = std::map<std::string, std::string>;

// Strings files are small; a larger one is not read.
inline constexpr size_t kMaxStringsFileBytes = 1024 * 1024;

// Parses a strings file. The text form: UTF-8 (a byte-order mark allowed) or UTF-16 with a
// byte-order mark; entries `"key" = "value";`, where a key or value is a quoted string or a word
// of letters, digits and `_$/:.-`; quoted strings take the escapes \a \b \f \n \r \t \v, \Uhhhh
// (one to four hex digits, one UTF-16 unit; surrogates must pair), \ooo (octal, up to 0177) and
// a backslash before any other character for that character; `/* */` and `//` comments and white
// space between tokens. A later entry for a key replaces an earlier one. The compiled forms (a
// binary or XML property list whose values are strings) are read as well.
// Strict: any other byte, an unterminated string or comment, a missing "=" or ";", text that is
// not well-formed, or more than kMaxStringsFileBytes gives none, never a partial table.
std::optional<StringsTable> parseStringsFile(std::string_view bytes);

// Reads and parses the strings file at `path` (symbolic links followed); none when it is no
// regular file, cannot be read, is larger than kMaxStringsFileBytes or does not parse.
std::optional<StringsTable> loadStringsFile(const std::string& path);

}  // namespace sorvane
