#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/SystemContext.h"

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

    // Built for the context's home folder and temporary folder as the environment named it.
    explicit Locations(const SystemContext& context);

    const std::string cacheDir;    // the user's caches folder, or ""
    const std::string tempDir;     // $TMPDIR unchanged, or "" when unset
    SearchCategory appSearch;      // named "Apps"
    SearchCategory reverseSearch;  // named "Reverse"

private:
    Locations(const FileSystem& files, std::string_view home,
              std::pair<std::string, std::string> cacheAndTemp);
};

// (cacheDir, tempDir): home + "/Library/Caches" ("" without a home) and the temporary folder
// exactly as the environment named it ("" when it named none).
std::pair<std::string, std::string> cacheAndTempDirectories(
    std::string_view home, std::string_view temporaryFromEnvironment);

// The names of the folders (links to folders included) directly inside
// home + "/Library/Application Support", in listing order; none when it cannot be listed.
std::vector<std::string> applicationSupportSubfolders(const FileSystem& files,
                                                      std::string_view home);

// The 18 well-known Library folder names (case-sensitive), built once per process.
const std::unordered_set<std::string>& libraryFolderNames();

}  // namespace sorvane
