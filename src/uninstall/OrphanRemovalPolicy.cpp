/*
 * Holds the rule for which leftover paths may be removed. It is built once per home folder with
 * eight allowed roots (six inside the home folder, two system ones) and their lower-cased forms.
 * isOrphanRemovalAllowed resolves the path and then checks, in order: the sensitive home paths,
 * the roots, the forbidden fragments and the entry's own name. Comparisons after the
 * sensitive-path check are done on lower-cased text, so they ignore case.
 */
#include "uninstall/OrphanRemovalPolicy.h"

#include "platform/Paths.h"
#include "uninstall/NameKeys.h"
#include "uninstall/UninstallRules.h"

namespace sorvane {
namespace {

const std::vector<std::string>& lowerForbiddenFragments() {
    // Lowered once on first use; later calls only read the list.
    static const std::vector<std::string> lowered = [] {
        std::vector<std::string> out;
        for (const std::string& fragment : OrphanRemovalPolicy::orphanRemovalForbiddenFragments()) {
            out.push_back(lowerCased(fragment));
        }
        return out;
    }();
    return lowered;
}

}  // namespace

OrphanRemovalPolicy::OrphanRemovalPolicy(std::string_view home)
    : home_(home), sensitivePaths_(makeSensitiveHomePaths(home)) {
    for (std::string_view suffix :
         {"/Library/Caches", "/Library/Logs", "/Library/Saved Application State",
          "/Library/HTTPStorages", "/Library/WebKit",
          "/Library/Application Support/CrashReporter"}) {
        roots_.push_back(home_ + std::string(suffix));
    }
    roots_.push_back("/Library/Caches");
    roots_.push_back("/Library/Logs");
    // The trailing "/" makes the match strictly inside: "/library/caches" itself and a sibling
    // such as "/library/cachesold" do not start with "/library/caches/".
    for (const std::string& root : roots_) lowerRoots_.push_back(lowerCased(root) + "/");
}

const std::vector<std::string>& OrphanRemovalPolicy::orphanRemovalForbiddenFragments() {
    static const std::vector<std::string> fragments = {
        "/Library/Preferences",
        "/Library/PreferencePanes",
        "/Library/Containers",
        "/Library/Group Containers",
        "/Library/Application Scripts",
        "/Library/LaunchAgents",
        "/Library/LaunchDaemons",
        "/Library/PrivilegedHelperTools",
        "/Library/Keychains",
        "/Library/Mail",
        "/Library/Safari",
        "/Library/Messages",
        "/Library/Calendars",
        "/Library/Accounts",
        "/Library/Mobile Documents",
        "/Library/CloudStorage",
    };
    return fragments;
}

bool OrphanRemovalPolicy::isOrphanRemovalAllowed(std::string_view path) const {
    // A relative path would be judged against the working folder, which says nothing about what
    // the caller meant to remove.
    if (path.empty() || path.front() != '/') return false;

    // The checks that follow judge the canonicalPath result, not the text passed in.
    const std::string resolved = canonicalPath(path, home_);
    if (isPathEqualOrBelowAny(resolved, sensitivePaths_)) return false;

    const std::string lower = lowerCased(resolved);
    bool insideRoot = false;
    for (const std::string& root : lowerRoots_) {
        if (lower.starts_with(root)) {
            insideRoot = true;
            break;
        }
    }
    if (!insideRoot) return false;

    for (const std::string& fragment : lowerForbiddenFragments()) {
        // A fragment counts anywhere, so "/library/caches/x/library/preferences/y" is refused even
        // though it lies inside a root.
        if (lower.find(fragment) != std::string::npos) return false;
    }

    // The name as passed in: a link named like a system component is refused whatever it points
    // to.
    const std::string name = lowerCased(lastPathComponent(path));
    // Example "com.apple.Safari" lowers to "com.apple.safari" and is refused;
    // ".GlobalPreferences.plist" is refused too.
    if (name.starts_with("com.apple.") || name == ".globalpreferences.plist") return false;
    return true;
}

}  // namespace sorvane
