#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Settings.h"

namespace sorvane {

// The user's list of files and folders that cleanups never touch, kept in the defaults store
// (settings::excludedPaths) as standardized absolute paths, unique, in ascending byte order.

// Paths are standardized and resolved against `home` (the user's home folder) wherever the rules
// below say so.

// Adds the standardized form of an absolute path to the stored list. A relative path or one that
// holds a NUL byte is ignored.
void addExcludedPath(std::string_view path, UserDefaults& defaults, std::string_view home);

// Removes the entry whose text is exactly `path` (no standardizing: an entry stored by hand
// comes off as it stands) and always writes the list back. Returns the list as stored.
std::vector<std::string> removeExcludedPath(std::string_view path, UserDefaults& defaults);

// True when the absolute `path` is covered by the list: it is an excluded item, lies inside one,
// or is a folder that holds one; compared in standardized and in symlink-resolved form, so an
// exclusion made through a link also covers the link's target and the reverse. An entry "/"
// covers every absolute path; entries that are not absolute are ignored.
bool isExcludedPath(std::string_view path, const std::vector<std::string>& excludedPaths,
                    std::string_view home);

// The list prepared once for many coverage tests (a removal pass tests every item against it).
class ExclusionMatcher {
public:
    ExclusionMatcher(const std::vector<std::string>& excludedPaths, std::string_view home);
    bool covers(std::string_view path) const;

private:
    std::string home_;
    // Per entry: its standardized form, then its symlink-resolved form.
    std::vector<std::pair<std::string, std::string>> forms_;
};

}  // namespace sorvane
