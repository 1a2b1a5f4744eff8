/*
 * Decides whether a path lies in cloud or file-provider state below a home folder. Roots are the
 * home plus fixed suffixes. The path is tested in both its standardized and its symlink-resolved
 * form, against roots built from the home as given and, when it differs, from the resolved home.
 */
#include "platform/CloudProviderState.h"

#include "platform/Paths.h"

namespace sorvane {
namespace {

// A candidate containing "com~apple~" matches whatever the roots are; any other must equal or lie
// below a root.
bool matchesCloudRoots(const std::string& candidate, const std::vector<std::string>& roots) {
    return candidate.find("com~apple~") != std::string::npos ||
           isPathEqualOrBelowAny(candidate, roots);
}

}  // namespace

std::vector<std::string> cloudProviderStateRoots(std::string_view home) {
    static constexpr std::string_view kSuffixes[] = {
        "/Library/Mobile Documents",
        "/Library/CloudStorage",
        "/Library/Application Support/FileProvider",
        "/Library/Application Support/CloudDocs",
        "/Library/Daemon Containers",
        "/Library/Caches/CloudKit",
        "/Library/Caches/com.apple.bird",
        "/Library/Caches/com.apple.cloudkit",
        "/Library/Caches/com.apple.cloudd",
        "/Library/Caches/com.apple.FileProvider",
    };
    std::vector<std::string> roots;
    roots.reserve(std::size(kSuffixes));
    for (std::string_view suffix : kSuffixes) {
        // The suffix is appended as is, so a home ending in "/" yields a doubled slash.
        std::string root(home);
        root += suffix;
        roots.push_back(std::move(root));
    }
    return roots;
}

bool isCloudProviderStatePath(const std::string& path, std::string_view home) {
    std::vector<std::string> roots = cloudProviderStateRoots(home);
    const std::string resolvedHome = resolveSymlinks(home, home);
    // Resolved roots are added only when resolving changes the home, so an unlinked home keeps
    // just the ten roots.
    if (resolvedHome != home) {
        std::vector<std::string> more = cloudProviderStateRoots(resolvedHome);
        roots.insert(roots.end(), more.begin(), more.end());
    }
    return matchesCloudRoots(standardize(path, home), roots) ||
           matchesCloudRoots(resolveSymlinks(path, home), roots);
}

}  // namespace sorvane
