#include <string_view>

#include "core/CacheScannerSupport.h"
#include "core/ExternalTool.h"
#include "core/Logger.h"
#include "core/ScanEngine.h"
#include "platform/Paths.h"
#include "platform/TextEncoding.h"
#include "platform/UnicodeText.h"

extern char** environ;

namespace sorvane {
namespace {

constexpr std::string_view kSource = "scanBrewCache()";

// The application's environment without Homebrew's own settings, so that a HOMEBREW_CACHE (or
// similar) of the user's shell cannot point the answer elsewhere.
ProcessEnvironment environmentWithoutHomebrewVariables() {
    ProcessEnvironment environment;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        std::string_view text(*entry);
        const size_t equals = text.find('=');
        if (equals == std::string_view::npos || text.starts_with("HOMEBREW_")) continue;
        environment.emplace(std::string(text.substr(0, equals)),
                            std::string(text.substr(equals + 1)));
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

CategoryResult ScanEngine::scanBrewCache(ScanRun& run) {
    const CacheToolPaths& tools = options_.cacheTools;
    const std::string defaultFolder = home() + "/Library/Caches/Homebrew";
    std::vector<std::string> folders = {defaultFolder};

    if (auto brew = firstExistingPath(tools.brewExecutables)) {
        ToolRunResult result =
            runExternalTool(externalToolRunner(), *brew, {"--cache"}, tools.queryTimeout,
                            environmentWithoutHomebrewVariables(), run.stop);
        if (!result.ok() && result.error().isCancellation()) {
            return CategoryResult::make(CleaningCategory::brewCache, {});
        }
        if (!result.ok()) {
            Logger::shared().log(
                "Failed to run " + *brew + " --cache: " + result.error().description(),
                LogLevel::warning, kSource);
        } else if (result.output().status == 0 && isValidUtf8(result.output().standardOutput)) {
            const std::string answer =
                trimmingWhitespaceAndNewlines(result.output().standardOutput);
            if (!answer.empty()) {
                std::vector<std::string> roots = {defaultFolder};
                roots.insert(roots.end(), tools.brewCacheRoots.begin(), tools.brewCacheRoots.end());
                auto trusted = trustedCachePath(answer, home(), roots);
                if (!trusted) {
                    Logger::shared().log("Refusing suspicious brew cache path: " + answer,
                                         LogLevel::warning, kSource);
                } else if (*trusted != standardize(defaultFolder, home())) {
                    folders.push_back(*trusted);
                }
            }
        }
    } else {
        Logger::shared().log(
            "Homebrew not found at standard paths; scanning default cache location only",
            LogLevel::info, kSource);
    }

    std::vector<CleanableItem> items;
    for (const auto& folder : folders) {
        if (auto item = measuredFolderItem(*this, run, folder, lastPathComponent(folder),
                                           CleaningCategory::brewCache)) {
            items.push_back(std::move(*item));
        }
    }
    return CategoryResult::make(CleaningCategory::brewCache, std::move(items));
}

}  // namespace sorvane
