#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/SystemContext.h"

namespace sorvane {

// The fixed tables that steer the uninstaller's related-file search and guard removals in the
// home folder. The home-relative tables are built for one home folder (uninstallRules() builds
// them once per home folder and keeps them for the run); every table is immutable once built, so
// any thread may read it without locks. The make… functions build one table afresh.

// A correction of the name matching for one application, tied to it by its normalised bundle
// identifier.
struct AppCondition {
    std::string bundleID;                   // normalised
    std::vector<std::string> includeTerms;  // normalised; a key containing one belongs to the app
    std::vector<std::string> excludeTerms;  // normalised; tried before the include terms
    // Paths (no trailing "/") always added to / taken out of the application's files. A list is
    // absent when the rule has none; paths missing when the rule was built are dropped from it.
    std::optional<std::vector<std::string>> forceIncludePaths;
    std::optional<std::vector<std::string>> forceExcludePaths;

    // Normalises the identifier and terms and keeps only the forced paths that exist now in
    // `files` (symbolic links followed).
    AppCondition(std::string_view bundleID, const std::vector<std::string_view>& includeTerms,
                 const std::vector<std::string_view>& excludeTerms,
                 const std::optional<std::vector<std::string>>& forceIncludePaths,
                 const std::optional<std::vector<std::string>>& forceExcludePaths,
                 const FileSystem& files);
};

// Names and paths the related-file search never collects.
struct SkipCondition {
    std::vector<std::string> skipPrefixes;   // normalised-name prefixes
    std::vector<std::string> allowPrefixes;  // normalised-name prefixes that lift a skip prefix
    std::vector<std::string> skipPaths;      // plain text prefixes of absolute paths
};

// The 26 per-application rules, in table order; forced paths missing in `files` are dropped.
std::vector<AppCondition> makeAppConditions(std::string_view home, const FileSystem& files);

// The one skip record. Its skip paths name home + "/.Trash" and, beside it, the user's home
// Trash `homeTrash` (see homeTrashFolder), the Trash this desktop uses; they end with the
// sensitive home paths.
std::vector<SkipCondition> makeSkipConditions(std::string_view home, std::string_view homeTrash);

// The 36 credential and configuration paths of the home folder, in table order.
std::vector<std::string> makeSensitiveHomePaths(std::string_view home);

// The home-relative tables of one home folder.
struct UninstallRuleTables {
    std::vector<AppCondition> appConditions;
    std::vector<SkipCondition> skipConditions;
    std::vector<std::string> sensitiveHomePaths;
};

// The tables for the context's home and data folders. The first call for a home folder (with its
// data folder) builds them (the forced paths judged by the context's file system at that moment);
// every later call for the same folders returns the same tables until the process ends, so a
// forced path missing at first use stays out for the run. Thread-safe: two first calls build
// once.
const UninstallRuleTables& uninstallRules(const SystemContext& context);

// The 147 system folder names of a Library folder that the search does not enter (exact,
// case-sensitive).
const std::unordered_set<std::string>& protectedLibraryFolderNames();

}  // namespace sorvane
