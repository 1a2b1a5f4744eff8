/*
 * Reads Homebrew's JSON answers about casks into updater values and builds the upgrade command
 * line. decodeOutdatedCasks checks a strict shape through decodeShape, then checks each token and
 * version and sorts. parseCaskInfo reads the info answer leniently, keeping requested valid tokens
 * and the application paths that pass validatedApplicationPath. isValidCaskToken is the gate that
 * both readers and upgradeArguments apply.
 */
#include "system/CaskAnswers.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/Collation.h"
#include "platform/Paths.h"
#include "platform/TextEncoding.h"
#include "platform/UnicodeText.h"

namespace sorvane {
namespace {

using Json = nlohmann::json;

constexpr size_t kLongestToken = 128;

bool isLowerAlphanumeric(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// A JSON document, or none when the text is not one (invalid UTF-8 included).
std::optional<Json> parseJson(std::string_view text) {
    // With allow_exceptions false, nlohmann returns a discarded value instead of throwing on
    // malformed text, so bad input becomes none.
    Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

// The value under `key` of `object`, or null when there is none.
const Json* member(const Json& object, const char* key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

bool isArrayOf(const Json& value, Json::value_t type) {
    // An empty array passes, because all_of over no items is true; an empty "casks" list is
    // therefore accepted.
    return value.is_array() && std::all_of(value.begin(), value.end(),
                                           [&](const Json& item) { return item.type() == type; });
}

std::optional<std::vector<std::string>> stringList(const Json& value) {
    if (!isArrayOf(value, Json::value_t::string)) return std::nullopt;
    std::vector<std::string> list;
    for (const Json& item : value) list.push_back(item.get<std::string>());
    return list;
}

// The outdated answer's cask objects in the exact shape required, or none.
std::optional<std::vector<ManagedAppUpdate>> decodeShape(std::string_view text) {
    std::optional<Json> json = parseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    const Json* casks = member(*json, "casks");
    if (!casks || !casks->is_array()) return std::nullopt;
    std::vector<ManagedAppUpdate> list;
    for (const Json& cask : *casks) {
        // One malformed cask rejects the whole answer instead of being skipped; token and version
        // checks come later, in decodeOutdatedCasks.
        if (!cask.is_object()) return std::nullopt;
        const Json* name = member(cask, "name");
        const Json* installed = member(cask, "installed_versions");
        const Json* current = member(cask, "current_version");
        const Json* pinned = member(cask, "pinned");
        if (!name || !name->is_string() || !installed || !current || !current->is_string() ||
            !pinned || !pinned->is_boolean())
            return std::nullopt;
        std::optional<std::vector<std::string>> versions = stringList(*installed);
        if (!versions) return std::nullopt;
        list.push_back(ManagedAppUpdate{name->get<std::string>(), std::move(*versions),
                                        current->get<std::string>(), pinned->get<bool>()});
    }
    return list;
}

bool beginsWithFolder(std::string_view path, std::string_view folder) {
    // At least one character must follow the separating slash, so neither the folder nor the
    // folder plus "/" passes. For "/Applications" (13 characters) the path must exceed 14, as
    // "/Applications/A" does; "/ApplicationsX/A" fails because index 13 is not '/'.
    return path.size() > folder.size() + 1 && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

}  // namespace

bool isValidCaskToken(std::string_view token) {
    auto isPlainToken = [](std::string_view part) {
        if (part.empty() || part.size() > kLongestToken) return false;
        if (!isLowerAlphanumeric(part.front())) return false;
        return std::all_of(part.begin() + 1, part.end(), [](char c) {
            return isLowerAlphanumeric(c) || c == '+' || c == '-' || c == '.' || c == '@' ||
                   c == '_';
        });
    };
    // Any slash count other than two goes to the plain rule, which rejects every '/'. Exactly two
    // split the token into three parts: "user/tap/app" splits at 4 and 8 into "user", "tap" and
    // "app".
    if (std::count(token.begin(), token.end(), '/') != 2) return isPlainToken(token);
    const size_t user = token.find('/');
    const size_t tap = token.find('/', user + 1);
    return isPlainToken(token.substr(0, user)) &&
           isPlainToken(token.substr(user + 1, tap - user - 1)) &&
           isPlainToken(token.substr(tap + 1));
}

std::variant<std::vector<ManagedAppUpdate>, ApplicationUpdaterError> decodeOutdatedCasks(
    std::string_view json) {
    std::optional<std::vector<ManagedAppUpdate>> decoded = decodeShape(json);
    if (!decoded) return ApplicationUpdaterError::invalidResponse();

    std::set<std::string> seen;
    for (const ManagedAppUpdate& update : *decoded) {
        if (!isValidCaskToken(update.token))
            return ApplicationUpdaterError::invalidCaskIdentifier(update.token);
        // `seen` holds the tokens already accepted, and insert reports false for a repeat, so the
        // second occurrence fails the whole answer. Validity is checked first, so a bad repeated
        // token yields invalidCaskIdentifier.
        if (update.currentVersion.empty() || !seen.insert(update.token).second)
            return ApplicationUpdaterError::invalidResponse();
    }
    const LocalizedStandardCollator collator;
    // stable_sort keeps Homebrew's order for tokens that the collator ranks equal, that is, where
    // compare returns 0.
    std::stable_sort(decoded->begin(), decoded->end(), [&](const auto& a, const auto& b) {
        return collator.compare(a.token, b.token) < 0;
    });
    return std::move(*decoded);
}

std::string brewFailureMessage(const ToolOutput& output) {
    for (const std::string* stream : {&output.standardError, &output.standardOutput}) {
        std::string message = trimmingWhitespaceAndNewlines(decodingUtf8Lossily(*stream));
        if (!message.empty()) return message;
    }
    // Reached when both streams are blank after trimming; status 1 gives "Homebrew exited with
    // status 1.".
    return "Homebrew exited with status " + std::to_string(output.status) + ".";
}

std::optional<std::string> validatedApplicationPath(std::string_view path,
                                                    const ApplicationLocations& locations) {
    const std::string userApplications = locations.home + "/Applications";
    const std::string standardized = standardize(path, locations.home);
    if (pathExtensionLower(standardized) != "app") return std::nullopt;
    if (!beginsWithFolder(standardized, locations.applications) &&
        !beginsWithFolder(standardized, userApplications))
        return std::nullopt;

    // The path and each folder both pass through canonicalPath, so a folder that is itself a link
    // still matches. The prefix test above alone would accept a link that points out of both
    // folders.
    const std::string resolved = canonicalPath(standardized, locations.home);
    for (const std::string& folder : {locations.applications, userApplications}) {
        if (beginsWithFolder(resolved, canonicalPath(folder, locations.home))) return standardized;
    }
    return std::nullopt;
}

std::optional<std::map<std::string, CaskInfo>> parseCaskInfo(
    std::string_view json, const std::set<std::string>& requestedTokens,
    const ApplicationLocations& locations) {
    std::optional<Json> root = parseJson(json);
    if (!root || !root->is_object()) return std::nullopt;
    const Json* casks = member(*root, "casks");
    if (!casks || !isArrayOf(*casks, Json::value_t::object)) return std::nullopt;

    std::map<std::string, CaskInfo> infos;
    for (const Json& cask : *casks) {
        const Json* tokenValue = member(cask, "token");
        if (!tokenValue || !tokenValue->is_string()) continue;
        const std::string token = tokenValue->get<std::string>();
        if (!requestedTokens.count(token) || !isValidCaskToken(token)) continue;

        CaskInfo info;
        // The token stays the display name unless the name list holds a non-empty string. A "name"
        // that is not an all-string array is ignored, not rejected.
        info.displayName = token;
        if (const Json* names = member(cask, "name")) {
            if (std::optional<std::vector<std::string>> list = stringList(*names)) {
                auto named = std::find_if(list->begin(), list->end(),
                                          [](const std::string& name) { return !name.empty(); });
                if (named != list->end()) info.displayName = *named;
            }
        }

        const Json* artifacts = member(cask, "artifacts");
        // When artifacts are absent or contain any non-object, the cask is still recorded, with no
        // paths.
        if (artifacts && isArrayOf(*artifacts, Json::value_t::object)) {
            for (const Json& artifact : *artifacts) {
                const Json* apps = member(artifact, "app");
                if (!apps || !apps->is_array()) continue;
                const Json* target = member(artifact, "target");
                const bool hasTarget = target && target->is_string();
                for (const Json& app : *apps) {
                    if (!app.is_string()) continue;
                    const std::string name = app.get<std::string>();
                    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".app") != 0) continue;
                    // A string target replaces the default location for every app entry of this
                    // artifact. Otherwise the bundle's last path component goes into the system
                    // folder: "Foo/Bar.app" becomes "/Applications/Bar.app".
                    const std::string candidate =
                        hasTarget ? target->get<std::string>()
                                  : locations.applications + "/" + lastPathComponent(name);
                    if (std::optional<std::string> path =
                            validatedApplicationPath(candidate, locations))
                        info.applicationPaths.push_back(std::move(*path));
                }
            }
        }
        // unique removes only adjacent repeats, so the sort must come first; it also leaves the
        // paths in plain byte order.
        std::sort(info.applicationPaths.begin(), info.applicationPaths.end());
        info.applicationPaths.erase(
            std::unique(info.applicationPaths.begin(), info.applicationPaths.end()),
            info.applicationPaths.end());
        infos[token] = std::move(info);
    }
    return infos;
}

std::variant<std::vector<std::string>, ApplicationUpdaterError> upgradeArguments(
    const std::vector<std::string>& tokens) {
    if (tokens.empty()) return ApplicationUpdaterError::noSelection();
    // Tokens follow "--", the usual end-of-options marker, and the rule already rejects a leading
    // '-'. On the first bad token the whole list is discarded.
    std::vector<std::string> arguments = {"upgrade", "--cask", "--"};
    for (const std::string& token : tokens) {
        if (!isValidCaskToken(token)) return ApplicationUpdaterError::invalidCaskIdentifier(token);
        arguments.push_back(token);
    }
    return arguments;
}

}  // namespace sorvane
