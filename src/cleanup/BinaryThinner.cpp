#include "cleanup/BinaryThinner.h"

#include "core/Logger.h"
#include "platform/Paths.h"

namespace sorvane {

std::string BinaryThinner::ThinningError::message() const {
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

BinaryThinner::Result BinaryThinner::removeLocalization(const std::string& lprojPath,
                                                        const std::string& appPath) {
    std::lock_guard lock(mutex_);
    std::string lproj = standardize(lprojPath);
    std::string app = standardize(appPath);
    std::string prefix = app.ends_with('/') ? app : app + "/";
    if (!lproj.starts_with(prefix))
        return {0, ThinningError{ThinningError::Kind::swapFailed, lprojPath,
                                 "localization is outside the app bundle"}};
    std::string name = lastPathComponent(app);
    if (size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    return stagedModifyLocked(app, name, BundleChange{{lproj}});
}

BinaryThinner::Result BinaryThinner::stagedModify(const std::string& appPath,
                                                  const std::string& appName,
                                                  const BundleChange& modify) {
    std::lock_guard lock(mutex_);
    return stagedModifyLocked(appPath, appName, modify);
}

BinaryThinner::Result BinaryThinner::stagedModifyLocked(const std::string& appPath,
                                                        const std::string& appName,
                                                        const BundleChange& /*modify*/) {
    Logger::shared().log(
        "Refusing to modify app bundle at " + appPath + ": bundle modification is withdrawn",
        LogLevel::warning, "stagedModify(appPath:appName:modify:)");
    return {0, ThinningError{ThinningError::Kind::signatureProtected, appName, {}}};
}

}  // namespace sorvane
