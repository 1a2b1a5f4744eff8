#include "core/BrewCacheScanner.h"

#include <string_view>

#include "core/CacheScannerSupport.h"
#include "platform/LogSources.h"
#include "platform/Paths.h"
#include "platform/TextEncoding.h"
#include "platform/UnicodeText.h"

namespace sorvane {
namespace {

// The program's environment without Homebrew's own settings, so that a HOMEBREW_CACHE (or
// similar) of the user's shell cannot point the answer elsewhere.
ProcessEnvironment environmentWithoutHomebrewVariables(const SystemContext& context) {
    ProcessEnvironment environment;
    for (const auto& [name, value] : context.program().environment) {
        if (!name.starts_with("HOMEBREW_")) environment.emplace(name, value);
    }
    return environment;
}

// The standardized form of Homebrew's answer when it may be measured. Both the lexical form and
// the form with every link resolved must lie in a trusted root, so neither "../" nor a link
// inside a cache root leads elsewhere; a root that is itself a link counts by its target too.
std::optional<std::string> trustedCachePath(const std::string& answer, const std::string& home,
                                            const std::vector<std::string>& roots) {
    // A NUL cannot be part of a file name: everything after it would be cut off unseen.
    if (answer.find('\0') != std::string::npos) return std::nullopt;
    const std::string standardized = standardize(answer, home);
    if (!isPathEqualOrBelowAny(standardized, roots)) return std::nullopt;
    std::vector<std::string> resolvedRoots = roots;
    for (const auto& root : roots) resolvedRoots.push_back(resolveSymlinks(root, home));
    if (!isPathEqualOrBelowAny(resolveSymlinks(standardized, home), resolvedRoots))
        return std::nullopt;
    return standardized;
}

}  // namespace

CategoryResult scanBrewCache(ScanContext& scan) {
    const CacheToolPaths& tools = scan.paths().cacheTools;
    const std::string& home = scan.home();
    const std::string defaultFolder = home + "/Library/Caches/Homebrew";
    std::vector<std::string> folders = {defaultFolder};

    if (auto brew = firstExistingPath(scan, tools.brewExecutables)) {
        ToolRunResult result =
            scan.runQuery(*brew, {"--cache"}, environmentWithoutHomebrewVariables(scan.context()));
        if (!result.ok() && result.error().isCancellation()) {
            return CategoryResult::make(CleaningCategory::brewCache, {});
        }
        if (!result.ok()) {
            scan.log("Failed to run " + *brew + " --cache: " + result.error().description(),
                     LogLevel::warning, LogSource::scanBrewCache);
        } else if (result.output().status == 0 && isValidUtf8(result.output().standardOutput)) {
            const std::string answer =
                trimmingWhitespaceAndNewlines(result.output().standardOutput);
            if (!answer.empty()) {
                std::vector<std::string> roots = {defaultFolder};
                roots.insert(roots.end(), tools.brewCacheRoots.begin(), tools.brewCacheRoots.end());
                auto trusted = trustedCachePath(answer, home, roots);
                if (!trusted) {
                    scan.log("Refusing suspicious brew cache path: " + answer, LogLevel::warning,
                             LogSource::scanBrewCache);
                } else if (*trusted != standardize(defaultFolder, home)) {
                    folders.push_back(*trusted);
                }
            }
        }
    } else {
        scan.log("Homebrew not found at standard paths; scanning default cache location only",
                 LogLevel::info, LogSource::scanBrewCache);
    }

    std::vector<CleanableItem> items;
    for (const auto& folder : folders) {
        if (auto item = measuredFolderItem(scan, folder, lastPathComponent(folder),
                                           CleaningCategory::brewCache)) {
            items.push_back(std::move(*item));
        }
    }
    return CategoryResult::make(CleaningCategory::brewCache, std::move(items));
}

}  // namespace sorvane
