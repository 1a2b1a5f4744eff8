/*
 * Checks the two cleanup actions that would change an application bundle: thinning a universal
 * binary and removing a localization folder. Each action resolves symlinks in the item's path and
 * checks the standardized result against the Applications folders. Only then does it hand the
 * change to its BinaryThinner. The thinner's error becomes a refused outcome, logged as a warning
 * when administrator rights are needed and as an error otherwise.
 */
#include "cleanup/BundleChangingActions.h"

#include <fcntl.h>

#include <algorithm>

#include "cleanup/PathSafety.h"
#include "core/LanguageFiles.h"
#include "core/UniversalBinary.h"
#include "platform/AsciiText.h"
#include "platform/Bundle.h"
#include "platform/LogSources.h"
#include "platform/Paths.h"

namespace sorvane {
namespace {

// The applications folders in the order they are tried: the fixed ones, then the user's own.
std::vector<std::string> applicationFolders(const SafetyRoots& roots, const std::string& home) {
    // For a home of /home/u the list ends with /home/u/Applications, after the context's fixed
    // folders.
    std::vector<std::string> folders = roots.applicationFolders;
    folders.push_back(home + "/Applications");
    return folders;
}

}  // namespace

BundleChangingActions::BundleChangingActions(const SystemContext& context)
    : context_(context), binaryThinner_(context) {}

// The outcome keeps ran true but has handled false and frees nothing, so the pass counts no
// removal and keeps the message.
ActionOutcome BundleChangingActions::refused(const std::string& message, LogLevel level,
                                             std::string_view source) const {
    context_.log().log(message, level, source);
    return ActionOutcome{0, false, message};
}

bool BundleChangingActions::isSafeLanguageFilePath(const std::string& path) const {
    const std::string& home = context_.home();
    const std::string standardized = standardize(path, home);
    if (!isLocalizationFolderName(lastPathComponent(standardized))) return false;
    const std::vector<std::string> folders = applicationFolders(context_.paths().safety, home);
    if (std::none_of(folders.begin(), folders.end(),
                     [&](const std::string& folder) { return isPath(standardized, folder, home); }))
        return false;

    // For /Applications/Foo.app/Contents/Resources/de.lproj these are Resources, Contents and
    // /Applications/Foo.app. The extension test is lowercased, so Foo.APP passes as well.
    const std::string resources = deletingLastPathComponent(standardized);
    const std::string contents = deletingLastPathComponent(resources);
    const std::string bundle = deletingLastPathComponent(contents);
    if (lastPathComponent(resources) != "Resources" || lastPathComponent(contents) != "Contents" ||
        !asciiLowercased(lastPathComponent(bundle)).ends_with(".app"))
        return false;

    // The code comes from the folder name without its extension, so de.lproj gives the normalized
    // code of de.
    const std::string code = normalizedLanguageCode(nameWithoutExtension(standardized));
    if (keptLanguageCodes(context_.preferredLanguages()).contains(code)) return false;

    // The development region is the language the application is written in: never offered.
    std::optional<PlistValue> info = readInfoDictionary(bundle);
    // With no Info dictionary, or with a development region that is missing or not a string, there
    // is nothing to protect, so the folder is offered.
    if (!info) return true;
    const PlistValue* region = info->find("CFBundleDevelopmentRegion");
    std::optional<std::string> regionText = region ? region->asString() : std::nullopt;
    if (!regionText) return true;
    const std::string developmentCode = normalizedLanguageCode(*regionText);
    if (code == developmentCode) return false;
    // The folder is also kept when its code equals the base code of the development region.
    // Without a base code, only the exact match above protects it.
    std::optional<std::string> base = baseLanguageCode(developmentCode);
    return !base || code != *base;
}

ActionOutcome BundleChangingActions::thinUniversalBinaryItem(const CleanableItem& item) {
    const std::string& home = context_.home();
    // Symlinks are resolved first, so a link pointing into a bundle is judged by where it leads.
    // The refusal message shows both forms.
    const std::string resolved = resolveSymlinks(item.path, home);
    const std::string standardized = standardize(resolved, home);
    const std::vector<std::string> folders = applicationFolders(context_.paths().safety, home);
    if (std::none_of(folders.begin(), folders.end(), [&](const std::string& folder) {
            return isInsideAppBundle(standardized, folder, home);
        }))
        return refused("Skipped unsafe path for thinning: " + item.path + " -> " + resolved,
                       LogLevel::warning, LogSource::thinUniversalBinaryItem);

    // An empty answer is logged as no removable slices left and reported as handled with 0 bytes,
    // so the item is taken as done.
    std::optional<UniversalBinaryFinding> finding =
        UniversalBinaryReader(context_).inspectAppIfAllowed(resolved);
    if (!finding) {
        context_.log().log("No removable slices left in " + item.path + "; marking handled",
                           LogLevel::info, LogSource::thinUniversalBinaryItem);
        return ActionOutcome{0, true, std::nullopt};
    }
    BinaryThinner::Result thinned = binaryThinner_.thin(*finding);
    if (thinned.ok()) return ActionOutcome{thinned.freedBytes, true, std::nullopt};
    // Only needsAdmin becomes a warning with its own text. Every other error kind is logged as an
    // error with the thinner's message.
    if (thinned.error->kind == BinaryThinner::ThinningError::Kind::needsAdmin)
        return refused(item.name + ": needs administrator access to thin; skipped",
                       LogLevel::warning, LogSource::thinUniversalBinaryItem);
    return refused("Couldn't thin " + item.name + ": " + thinned.error->message(), LogLevel::error,
                   LogSource::thinUniversalBinaryItem);
}

ActionOutcome BundleChangingActions::removeLanguageFileItem(const CleanableItem& item) {
    const std::string& home = context_.home();
    const std::string resolved = resolveSymlinks(item.path, home);
    const std::string standardized = standardize(resolved, home);
    if (!isSafeLanguageFilePath(standardized))
        return refused("Skipped symlink or unsafe path: " + item.path + " -> " + resolved,
                       LogLevel::warning, LogSource::removeLanguageFileItem);

    FileStatus status;
    // Any failure of the followed stat, not only ENOENT, counts as already gone: the item is
    // handled, with 0 bytes freed.
    if (context_.files().status(AT_FDCWD, standardized.c_str(), Follow::yes, status) != 0)
        return ActionOutcome{0, true, std::nullopt};  // gone

    // The bundle above "Contents/Resources".
    const std::string bundle = deletingLastPathComponent(
        deletingLastPathComponent(deletingLastPathComponent(standardized)));
    BinaryThinner::Result removed = binaryThinner_.removeLocalization(standardized, bundle);
    // Success reports the item's recorded size, not a measured one.
    if (removed.ok()) return ActionOutcome{item.size, true, std::nullopt};
    if (removed.error->kind == BinaryThinner::ThinningError::Kind::needsAdmin)
        return refused(item.name + ": needs administrator access to modify the app; skipped",
                       LogLevel::warning, LogSource::removeLanguageFileItem);
    return refused("Couldn't remove localization " + item.name + ": " + removed.error->message(),
                   LogLevel::error, LogSource::removeLanguageFileItem);
}

}  // namespace sorvane
