#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Collation.h"  // graphemeClusterCount

namespace sorvane {

// Short keys derived from an application's name and bundle identifier, compared with the keys of
// file and folder names to decide which files belong to the application.
//
// Text is UTF-8 with Unicode semantics (ICU). Bytes that are not valid UTF-8 (Linux file names
// need not be) pass through unchanged where a function keeps text, so two different names never
// collapse into one key. Every function is pure and may run on any thread.

// Lower-cased with the root locale's full mapping and composed to NFC; invalid bytes unchanged.
std::string lowerCased(std::string_view text);

// Lower-cased with the root locale's full mapping ("İ" becomes "i" + U+0307), composed to NFC so
// that canonically equal names give equal keys, then every " ", "-", "_" and "." removed. Other
// white space (a tab) stays.
std::string normalizedName(std::string_view text);

// The last two "."-separated components of an identifier, lower-cased and joined without a
// separator; components that are exactly "-" are dropped first and empty components are kept.
// Hyphens, underscores and spaces inside the components stay.
std::string bundleLastTwoKey(std::string_view bundleIdentifier);

// Every user-perceived character whose first code point is a letter (general category L, any
// script), in order, lower-cased.
std::string lettersOnlyName(std::string_view appName);

// The normalised middle component of an identifier with exactly three components, when that
// component is not empty.
std::optional<std::string> companyComponent(std::string_view bundleIdentifier);

// The identifier without its last component when it has at least four components and the last one
// (lower-cased) names a helper such as "helper", "agent" or "xpc". The case is kept.
std::optional<std::string> baseBundleID(std::string_view bundleIdentifier);

// The name without a trailing version ("Editor 2.1.3" becomes "Editor"): white space, digits,
// groups of "." and digits, optional white space at the very end (Unicode white space and decimal
// digits), then spaces and tabs trimmed from both ends.
std::string strippingTrailingVersion(std::string_view appName);

}  // namespace sorvane
