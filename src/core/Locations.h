#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace sorvane {

// The folders searched for an application's related files (the application search list) and
// for leftovers of removed applications (the reverse search list). A Locations reflects the file
// system and environment at the moment it is built and is never refreshed.
// Thread safety: built on any thread; afterwards only read, so it may be shared freely.
class Locations {
public:
    // One ordered list of absolute folder paths; duplicates are kept.
    struct SearchCategory {
        std::string name;
        std::vector<std::string> paths;
    };

    // Built for the current user's home folder (homeDirectoryPath()).
    Locations();
    // Built for another home folder; every home-relative entry starts with `home`.
    explicit Locations(std::string_view home);

    const std::string cacheDir;    // the user's caches folder, or ""
    const std::string tempDir;     // $TMPDIR unchanged, or "" when unset
    SearchCategory appSearch;      // named "Apps"
    SearchCategory reverseSearch;  // named "Reverse"

private:
    Locations(std::string_view home, std::pair<std::string, std::string> cacheAndTemp);
};

// (cacheDir, tempDir) for the given home folder and the process environment.
std::pair<std::string, std::string> cacheAndTempDirectories(std::string_view home);

// The names of the folders (links to folders included) directly inside
// home + "/Library/Application Support", in listing order; none when it cannot be listed.
std::vector<std::string> applicationSupportSubfolders(std::string_view home);

// The 18 well-known Library folder names (case-sensitive), built once per process.
const std::unordered_set<std::string>& libraryFolderNames();

}  // namespace sorvane
