/*
 * Builds the bundle changes for slice thinning and localization removal, checks their inputs, and
 * funnels each change through stagedModifyLocked. That function refuses the change with a warning
 * and a signatureProtected error. Every public entry takes mutex_ and then calls the Locked
 * variant, so the non-recursive mutex is never taken twice on one thread. ThinningError::message
 * turns each kind into the text the callers report.
 */
#include "cleanup/BinaryThinner.h"

#include "platform/Bundle.h"
#include "platform/LogSources.h"
#include "platform/Paths.h"

namespace sorvane {

std::string BinaryThinner::ThinningError::message() const {
    // Every Kind has a case, so the empty text after the switch is reached only for a value
    // outside the enumeration.
    switch (kind) {
        case Kind::needsAdmin:
            return "Not writable by current user: " + subject;
        case Kind::restrictedEntitlements:
            return "Cannot modify " + subject +
                   ": its entitlements require the original developer signature";
        case Kind::signatureProtected:
            return "Cannot thin " + subject +
                   ": it is signed and notarized, and stripping a slice would break its signature";
        case Kind::lipoFailed:
            return "lipo failed for " + subject + ": " + detail;
        case Kind::swapFailed:
            return "Could not swap modified bundle into place at " + subject + ": " + detail;
        case Kind::codesignFailed:
            return "Re-signing failed for " + subject + ": " + detail;
        case Kind::verificationFailed:
            return "Signature verification failed for " + subject + ": " + detail;
        case Kind::nothingToThin:
            return "No removable slices in " + subject;
    }
    return {};
}

BinaryThinner::Result BinaryThinner::thin(const UniversalBinaryFinding& finding) {
    std::lock_guard lock(mutex_);
    BundleChange change;
    // Only binaries with at least one removable slice become targets. With three binaries of which
    // one has removable architectures, targets is 1.
    for (const FatBinary& binary : finding.fatBinaries)
        if (!binary.removableArchs.empty()) change.thinnedBinaries.push_back(binary);
    if (change.thinnedBinaries.empty())
        return {0, ThinningError{ThinningError::Kind::nothingToThin, finding.appPath, {}}};
    const size_t targets = change.thinnedBinaries.size();
    Result result =
        stagedModifyLocked(standardize(finding.appPath, context_.home()), finding.appName, change);
    // A refusal goes back to the caller unchanged, without the freed-bytes log line.
    if (!result.ok()) return result;
    context_.log().log("Thinned " + finding.appName + ": freed " +
                           std::to_string(result.freedBytes) + " bytes across " +
                           std::to_string(targets) + " binaries",
                       LogLevel::info, LogSource::thin);
    return result;
}

BinaryThinner::Result BinaryThinner::removeLocalization(const std::string& lprojPath,
                                                        const std::string& appPath) {
    std::lock_guard lock(mutex_);
    std::string lproj = standardize(lprojPath, context_.home());
    std::string app = standardize(appPath, context_.home());
    // The trailing slash keeps a sibling such as /Applications/Foo.app2/x.lproj from matching
    // /Applications/Foo.app. It also makes the bundle path itself fail the check.
    std::string prefix = app.ends_with('/') ? app : app + "/";
    if (!lproj.starts_with(prefix))
        return {0, ThinningError{ThinningError::Kind::swapFailed, lprojPath,
                                 "localization is outside the app bundle"}};
    // The subject of the refusal is the standardized bundle path as nameWithoutExtension gives it.
    return stagedModifyLocked(app, nameWithoutExtension(app), BundleChange{{}, {lproj}});
}

BinaryThinner::Result BinaryThinner::stagedModify(const std::string& appPath,
                                                  const std::string& appName,
                                                  const BundleChange& modify) {
    std::lock_guard lock(mutex_);
    return stagedModifyLocked(appPath, appName, modify);
}

// The caller must hold mutex_. The change is ignored, nothing on disk is read or written, and
// freedBytes is always 0.
BinaryThinner::Result BinaryThinner::stagedModifyLocked(const std::string& appPath,
                                                        const std::string& appName,
                                                        const BundleChange& /*modify*/) {
    context_.log().log(
        "Refusing to modify app bundle at " + appPath + ": bundle modification is withdrawn",
        LogLevel::warning, LogSource::stagedModify);
    return {0, ThinningError{ThinningError::Kind::signatureProtected, appName, {}}};
}

}  // namespace sorvane
