#pragma once

#include <string>

#include "cleanup/BinaryThinner.h"
#include "cleanup/CleanupOutcome.h"
#include "core/ScanModels.h"
#include "platform/SystemContext.h"

namespace sorvane {

// The cleanup actions that change an application bundle: dropping the slices of a universal
// binary ("thinUniversalBinaryItem(_:)") and removing an unused localization folder
// ("removeLanguageFileItem(_:)"). Each item is checked against the Applications folders of the
// context (the fixed ones, then the user's own) and inspected again before its change reaches the
// binary thinner, which refuses every change; the outcomes say so.
//
// Not serialised by itself: the cleaning engine that owns it calls it inside its lock. The
// context must outlive the object.
class BundleChangingActions {
public:
    explicit BundleChangingActions(const SystemContext& context);

    // True for a localization folder (extension "lproj") directly in Contents/Resources of an
    // application bundle in one of the Applications folders, whose language is neither kept (a
    // preferred language, English, Base) nor the bundle's development region.
    bool isSafeLanguageFilePath(const std::string& path) const;

    ActionOutcome thinUniversalBinaryItem(const CleanableItem& item);
    ActionOutcome removeLanguageFileItem(const CleanableItem& item);

private:
    ActionOutcome refused(const std::string& message, LogLevel level,
                          std::string_view source) const;

    const SystemContext& context_;
    // Every change to an application bundle goes through it (and is refused there).
    BinaryThinner binaryThinner_;
};

}  // namespace sorvane
