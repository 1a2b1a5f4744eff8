#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/InstalledApp.h"
#include "core/ScanModels.h"
#include "platform/Date.h"
#include "platform/Uuid.h"

namespace sorvane {

// The stored scan results, one per category.
using CategoryResults = std::map<CleaningCategory, CategoryResult>;

// The published fields of the state container, declared once, in declaration order: type, name
// and start value. The container's getters, the stored members, the change signals, the field
// enumeration and the order of emission all come from this list, so a new field is one line here
// (and a setter on AppState when screens assign it). File paths stand for file URLs throughout.
// `hasFullDiskAccess` starts true so that no access warning shows before the first probe answers.
// `excludedPaths` and `ignoredOrphans` are the two lists of the settings store that the
// container keeps (settings::excludedPaths, settings::ignoredOrphans), read when it is made and
// published again whenever it changes them.
#define SORVANE_APP_STATE_FIELDS(X)                                  \
    X(ScanState, scanState, ScanStateIdle{})                         \
    X(CategoryResults, categoryResults, {})                          \
    X(DiskInfo, diskInfo, {})                                        \
    X(int64_t, totalJunkSize, 0)                                     \
    X(int64_t, totalFreedSpace, 0)                                   \
    X(double, scanProgress, 0)                                       \
    X(bool, scanWasCancelled, false)                                 \
    X(std::optional<Date>, lastScanDate, std::nullopt)               \
    X(double, cleanProgress, 0)                                      \
    X(std::string, currentScanCategory, {})                          \
    X(std::optional<Date>, lastCleanedDate, std::nullopt)            \
    X(std::unordered_set<Uuid>, selectedCleanupItems, {})            \
    X(std::unordered_set<Uuid>, deselectedItems, {})                 \
    X(bool, hasFullDiskAccess, true)                                 \
    X(bool, fdaBannerDismissed, false)                               \
    X(std::optional<std::string>, cleanError, std::nullopt)          \
    X(bool, lastCleanupHadFailures, false)                           \
    X(bool, cleanErrorIsFDAFixable, false)                           \
    X(std::vector<CleanableItem>, pendingPermissionRetryItems, {})   \
    X(std::vector<InstalledApp>, installedApps, {})                  \
    X(std::optional<InstalledApp>, selectedApp, std::nullopt)        \
    X(std::vector<std::string>, discoveredFiles, {})                 \
    X(std::set<std::string>, selectedFiles, {})                      \
    X(std::vector<std::string>, orphanedFiles, {})                   \
    X(bool, isSearchingOrphans, false)                               \
    X(bool, isLoadingApps, false)                                    \
    X(bool, isScanningAppFiles, false)                               \
    X(bool, isRemovingAppFiles, false)                               \
    X(std::optional<std::string>, removalError, std::nullopt)        \
    X(bool, removalNeedsFullDiskAccess, false)                       \
    X(std::vector<std::string>, lastFailedRemovalURLs, {})           \
    X(int, appFileScanLocationCount, 0)                              \
    X(std::optional<InstalledApp>, pendingExternalApp, std::nullopt) \
    X(std::vector<std::string>, excludedPaths, {})                   \
    X(std::vector<std::string>, ignoredOrphans, {})

// One entry per published field, in declaration order.
enum class AppStateField {
#define SORVANE_FIELD_ENTRY(T, name, start) name,
    SORVANE_APP_STATE_FIELDS(SORVANE_FIELD_ENTRY)
#undef SORVANE_FIELD_ENTRY
};

#define SORVANE_FIELD_COUNT(T, name, start) +1
inline constexpr size_t kAppStateFieldCount = 0 SORVANE_APP_STATE_FIELDS(SORVANE_FIELD_COUNT);
#undef SORVANE_FIELD_COUNT

// The published fields' values, each with its start value.
struct AppStateFields {
#define SORVANE_FIELD_MEMBER(T, name, start) T name = start;
    SORVANE_APP_STATE_FIELDS(SORVANE_FIELD_MEMBER)
#undef SORVANE_FIELD_MEMBER
};

// The type of one field and where it lives in AppStateFields.
template <AppStateField F>
struct AppStateFieldSlot;
#define SORVANE_FIELD_SLOT(T, name, start)                               \
    template <>                                                          \
    struct AppStateFieldSlot<AppStateField::name> {                      \
        using Value = T;                                                 \
        static Value& of(AppStateFields& fields) { return fields.name; } \
    };
SORVANE_APP_STATE_FIELDS(SORVANE_FIELD_SLOT)
#undef SORVANE_FIELD_SLOT

}  // namespace sorvane
