#include <sys/stat.h>

#include <algorithm>

#include "cleanup/CleaningEngine.h"
#include "core/LanguageFiles.h"
#include "core/Logger.h"
#include "core/UniversalBinary.h"
#include "platform/Bundle.h"
#include "platform/Paths.h"

namespace sorvane {
namespace {

constexpr std::string_view kThinSource = "thinUniversalBinaryItem(_:)";
constexpr std::string_view kLanguageSource = "removeLanguageFileItem(_:)";

std::string asciiLowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}

// The applications folders in the order they are tried: the fixed ones, then the user's own.
std::vector<std::string> applicationFolders(const SafetyRoots& roots, const std::string& home) {
    std::vector<std::string> folders = roots.applicationFolders;
    folders.push_back(home + "/Applications");
    return folders;
}

ActionOutcome refused(const std::string& message, LogLevel level, std::string_view source) {
    Logger::shared().log(message, level, source);
    return ActionOutcome{0, false, message};
}

}  // namespace

bool CleaningEngine::isSafeLanguageFilePath(const std::string& path) const {
    const std::string home = homeFolder();
    const std::string standardized = standardize(path, home);
    if (pathExtensionLower(standardized) != "lproj") return false;
    const std::vector<std::string> folders = applicationFolders(options_.roots, home);
    if (std::none_of(folders.begin(), folders.end(),
                     [&](const std::string& folder) { return isPath(standardized, folder); }))
        return false;

    const std::string resources = deletingLastPathComponent(standardized);
    const std::string contents = deletingLastPathComponent(resources);
    const std::string bundle = deletingLastPathComponent(contents);
    if (lastPathComponent(resources) != "Resources" || lastPathComponent(contents) != "Contents" ||
        !asciiLowercase(lastPathComponent(bundle)).ends_with(".app"))
        return false;

    const std::string code = normalizedLanguageCode(nameWithoutExtension(standardized));
    if (keptLanguageCodes().contains(code)) return false;

    // The development region is the language the application is written in: never offered.
    std::optional<PlistValue> info = readInfoDictionary(bundle);
    if (!info) return true;
    const PlistValue* region = info->find("CFBundleDevelopmentRegion");
    std::optional<std::string> regionText = region ? region->asString() : std::nullopt;
    if (!regionText) return true;
    const std::string developmentCode = normalizedLanguageCode(*regionText);
    if (code == developmentCode) return false;
    std::optional<std::string> base = baseLanguageCode(developmentCode);
    return !base || code != *base;
}

ActionOutcome CleaningEngine::thinUniversalBinaryItem(const CleanableItem& item) {
    std::lock_guard lock(mutex_);
    const std::string home = homeFolder();
    const std::string resolved = resolveSymlinks(item.path, home);
    const std::string standardized = standardize(resolved, home);
    const std::vector<std::string> folders = applicationFolders(options_.roots, home);
    if (std::none_of(folders.begin(), folders.end(), [&](const std::string& folder) {
            return isInsideAppBundle(standardized, folder);
        }))
        return refused("Skipped unsafe path for thinning: " + item.path + " -> " + resolved,
                       LogLevel::warning, kThinSource);

    std::optional<UniversalBinaryFinding> finding =
        UniversalBinaryReader(options_.universalBinaries).inspectAppIfAllowed(resolved);
    if (!finding) {
        Logger::shared().log("No removable slices left in " + item.path + "; marking handled",
                             LogLevel::info, kThinSource);
        return ActionOutcome{0, true, std::nullopt};
    }
    BinaryThinner::Result thinned = binaryThinner_.thin(*finding);
    if (thinned.ok()) return ActionOutcome{thinned.freedBytes, true, std::nullopt};
    if (thinned.error->kind == BinaryThinner::ThinningError::Kind::needsAdmin)
        return refused(item.name + ": needs administrator access to thin; skipped",
                       LogLevel::warning, kThinSource);
    return refused("Couldn't thin " + item.name + ": " + thinned.error->message(), LogLevel::error,
                   kThinSource);
}

ActionOutcome CleaningEngine::removeLanguageFileItem(const CleanableItem& item) {
    std::lock_guard lock(mutex_);
    const std::string home = homeFolder();
    const std::string resolved = resolveSymlinks(item.path, home);
    const std::string standardized = standardize(resolved, home);
    if (!isSafeLanguageFilePath(standardized))
        return refused("Skipped symlink or unsafe path: " + item.path + " -> " + resolved,
                       LogLevel::warning, kLanguageSource);

    struct stat st;
    if (::stat(standardized.c_str(), &st) != 0)
        return ActionOutcome{0, true, std::nullopt};  // gone

    // The bundle above "Contents/Resources".
    const std::string bundle = deletingLastPathComponent(
        deletingLastPathComponent(deletingLastPathComponent(standardized)));
    BinaryThinner::Result removed = binaryThinner_.removeLocalization(standardized, bundle);
    if (removed.ok()) return ActionOutcome{item.size, true, std::nullopt};
    if (removed.error->kind == BinaryThinner::ThinningError::Kind::needsAdmin)
        return refused(item.name + ": needs administrator access to modify the app; skipped",
                       LogLevel::warning, kLanguageSource);
    return refused("Couldn't remove localization " + item.name + ": " + removed.error->message(),
                   LogLevel::error, kLanguageSource);
}

}  // namespace sorvane
