#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/UniversalBinary.h"
#include "platform/SystemContext.h"

namespace sorvane {

// The one way to change an application bundle (dropping code slices or a localization folder).
// Bundle modification is withdrawn: every change is refused with a log line before anything runs,
// so no tool is started and nothing on disk is touched. The checks before the refusal stay so
// that the callers report the same outcomes as they would if a change were allowed.
// Thread safety: public operations are serialised; any thread may call them. The context (its
// home folder and log) is copied; its log must outlive the object.
class BinaryThinner {
public:
    explicit BinaryThinner(const SystemContext& context) : context_(context) {}

    // Why a bundle was not changed. The message is shown unchanged wherever it is reported.
    struct ThinningError {
        enum class Kind {
            needsAdmin,              // path
            restrictedEntitlements,  // name
            signatureProtected,      // name
            lipoFailed,              // path, detail
            swapFailed,              // path, detail
            codesignFailed,          // path, detail
            verificationFailed,      // path, detail
            nothingToThin,           // path
        };
        Kind kind;
        std::string subject;  // the path or name of the case
        std::string detail;   // only for the cases with a detail

        std::string message() const;
        friend bool operator==(const ThinningError&, const ThinningError&) = default;
    };

    // The bytes a change freed, or why it was refused.
    struct Result {
        int64_t freedBytes = 0;
        std::optional<ThinningError> error;
        bool ok() const { return !error.has_value(); }
    };

    // A change to a bundle, as a description: while modification is withdrawn nothing applies
    // it. Paths are absolute and lie inside the bundle.
    struct BundleChange {
        std::vector<FatBinary> thinnedBinaries;  // each loses its removableArchs slices
        std::vector<std::string> removedFolders;
    };

    // Drops the removable slices of the finding's universal files. Fails with nothingToThin when
    // no file has one.
    Result thin(const UniversalBinaryFinding& finding);

    // Removes one localization folder of a bundle. Both paths are standardized first; a folder
    // that does not lie inside the bundle fails with swapFailed.
    Result removeLocalization(const std::string& lprojPath, const std::string& appPath);

    // Every change to a bundle passes here; it is always refused (signatureProtected) with a
    // warning naming the bundle, and `modify` is never applied.
    Result stagedModify(const std::string& appPath, const std::string& appName,
                        const BundleChange& modify);

private:
    Result stagedModifyLocked(const std::string& appPath, const std::string& appName,
                              const BundleChange& modify);

    const SystemContext context_;
    std::mutex mutex_;
};

}  // namespace sorvane
