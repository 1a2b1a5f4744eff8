#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/ExternalTool.h"
#include "system/ApplicationUpdaterError.h"
#include "system/CaskModels.h"

namespace sorvane {

// Homebrew's cask answers read into values, and the command lines the updater gives it. Pure
// functions over bytes, apart from the file-system look-ups of validatedApplicationPath.

// The cask token rule: not empty, at most 128 characters, a lower-case ASCII letter or digit
// first, then only lower-case ASCII letters, digits and "+-.@_". A cask of a third-party tap is
// named "user/tap/token", each of the three parts passing that rule; such a name is valid too, and
// used whole. Applied to every token read from Homebrew and again before a token goes on a command
// line.
bool isValidCaskToken(std::string_view token);

// The outdated answer ("outdated --cask --json=v2"), decoded strictly: a missing required key or a
// value of another type makes the whole answer invalidResponse; then, cask by cask, a bad token
// is invalidCaskIdentifier, an empty current version or a repeated token invalidResponse. A cask
// without an installed version is listed (its row says so); one odd cask must not hide every
// other update. The list comes sorted by token in the localized standard order (stable).
std::variant<std::vector<ManagedAppUpdate>, ApplicationUpdaterError> decodeOutdatedCasks(
    std::string_view json);

// The message of a finished run that failed: standard error, else standard output (each decoded
// as UTF-8 with replacement and trimmed), else "Homebrew exited with status N.".
std::string brewFailureMessage(const ToolOutput& output);

// What the info answer tells about one cask.
struct CaskInfo {
    std::string displayName;
    // Validated application paths, without duplicates, in plain byte order.
    std::vector<std::string> applicationPaths;

    friend bool operator==(const CaskInfo&, const CaskInfo&) = default;
};

// Where applications may be reported: the system folder and the user's own "Applications".
struct ApplicationLocations {
    std::string applications = "/Applications";  // absolute, no trailing "/"
    std::string home;                            // absolute, no trailing "/"
};

// The info answer ("info --json=v2 --cask -- TOKENS"), read leniently: none only when it is not
// a JSON object whose "casks" is an array of objects. Casks without a string token, with a token
// that was not requested or breaks the token rule are skipped; a token that occurs twice keeps
// the later entry.
std::optional<std::map<std::string, CaskInfo>> parseCaskInfo(
    std::string_view json, const std::set<std::string>& requestedTokens,
    const ApplicationLocations& locations);

// A reported application path in the form the updater may use: "~" expanded, standardized, with
// the extension "app" (any letter case), below the system's or the user's Applications folder
// (never the folder itself). Tool output is trusted only when the symlink-resolved form lies
// below one of those folders (resolved too) as well; the standardized form is returned.
std::optional<std::string> validatedApplicationPath(std::string_view path,
                                                    const ApplicationLocations& locations);

// "upgrade" "--cask" "--" and the tokens; noSelection for none, invalidCaskIdentifier for the
// first token that breaks the rule.
std::variant<std::vector<std::string>, ApplicationUpdaterError> upgradeArguments(
    const std::vector<std::string>& tokens);

}  // namespace sorvane
