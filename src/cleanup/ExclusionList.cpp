/*
 * Keeps the excluded-paths list in the defaults store and tests paths against it. Adding and
 * removing read the whole list, change it and write all of it back. ExclusionMatcher standardizes
 * and resolves each absolute entry once, and covers() then tests both forms of a path against both
 * forms of every entry.
 */
#include "cleanup/ExclusionList.h"

#include <algorithm>
#include <set>

#include "platform/Paths.h"

namespace sorvane {
namespace {

bool isAbsolute(std::string_view path) { return !path.empty() && path[0] == '/'; }

bool startsWithFolder(std::string_view path, std::string_view folder) {
    // Needs a '/' right after the prefix, so "/a/bc" is not inside "/a/b".
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

// X covers T: the whole disk, the item itself, something inside it, or a folder holding it.
bool entryCovers(const std::string& excluded, const std::string& target) {
    // The last test also makes an entry inside the target cover the target: an entry "/a/b/c"
    // covers "/a/b".
    return excluded == "/" || excluded == target || startsWithFolder(target, excluded) ||
           startsWithFolder(excluded, target);
}

}  // namespace

void addExcludedPath(std::string_view path, UserDefaults& defaults, std::string_view home) {
    if (!isAbsolute(path)) return;
    if (path.find('\0') != std::string_view::npos) return;
    std::vector<std::string> stored = settings::excludedPaths.read(defaults);
    // The set drops duplicates and sorts; entries already stored are kept as they are, without
    // standardizing.
    std::set<std::string> unique(stored.begin(), stored.end());
    unique.insert(standardize(path, home));
    // std::set<std::string> orders by byte value (char_traits compares as unsigned char).
    settings::excludedPaths.write(defaults, std::vector<std::string>(unique.begin(), unique.end()));
}

std::vector<std::string> removeExcludedPath(std::string_view path, UserDefaults& defaults) {
    std::vector<std::string> stored = settings::excludedPaths.read(defaults);
    // Exact text match removes every equal copy; the list is written back even when nothing
    // matched.
    std::erase(stored, path);
    settings::excludedPaths.write(defaults, stored);
    return stored;
}

ExclusionMatcher::ExclusionMatcher(const std::vector<std::string>& excludedPaths,
                                   std::string_view home)
    : home_(home) {
    for (const std::string& entry : excludedPaths) {
        if (!isAbsolute(entry)) continue;
        std::string standardized = standardize(entry, home_);
        std::string canonical = canonicalPath(standardized, home_);
        forms_.emplace_back(std::move(standardized), std::move(canonical));
    }
}

bool ExclusionMatcher::covers(std::string_view path) const {
    if (!isAbsolute(path) || forms_.empty()) return false;
    std::string t1 = standardize(path, home_);
    std::string t2 = canonicalPath(t1, home_);
    return std::any_of(forms_.begin(), forms_.end(), [&](const auto& forms) {
        // Any of the four pairings of standardized and resolved forms is enough for coverage.
        return entryCovers(forms.first, t1) || entryCovers(forms.first, t2) ||
               entryCovers(forms.second, t1) || entryCovers(forms.second, t2);
    });
}

bool isExcludedPath(std::string_view path, const std::vector<std::string>& excludedPaths,
                    std::string_view home) {
    // Builds a new matcher on each call, resolving every entry again.
    return ExclusionMatcher(excludedPaths, home).covers(path);
}

}  // namespace sorvane
