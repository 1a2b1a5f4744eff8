/*
 * Keeps the Cleaning tab's large-file rules as its own fields and stores each change through its
 * settings key. It rebuilds one presentation from those fields together with the state container's
 * exclusion list, ignored leftovers and scan state. Every change ends in present(), which clamps
 * and labels the steppers, maps paths to their "~" form and publishes only a result that differs
 * from the one shown. The folder chooser answers later through a callback, so addExcludedFolders
 * guards against a destroyed view model and against a second open chooser.
 */
#include "viewmodel/settings/CleaningSettingsViewModel.h"

#include <QPointer>
#include <algorithm>

#include "platform/Settings.h"

namespace sorvane {
namespace {

// Pairs each stored path with its shown form in stored order; the stored string stays the key that
// removal uses.
std::vector<SettingsPathRow> rows(const std::vector<std::string>& paths, std::string_view home) {
    std::vector<SettingsPathRow> out;
    out.reserve(paths.size());
    for (const std::string& path : paths) out.push_back({path, displayPath(path, home)});
    return out;
}

// The chooser's path as the list keeps it: absolute and without a trailing "/".
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // The loop keeps a lone "/": "/a/b//" becomes "/a/b", while "/" stays "/".
    return path;
}

}  // namespace

CleaningSettingsViewModel::CleaningSettingsViewModel(const SystemContext& system, AppState& state,
                                                     DesktopFolderChooser& chooser, QObject* parent)
    : QObject(parent),
      system_(system),
      state_(state),
      chooser_(chooser),
      skipHiddenFiles_(settings::skipHiddenFiles.read(defaults())),
      largeFileThreshold_(settings::largeFileThreshold.read(defaults())),
      oldFileMonths_(settings::oldFileMonths.read(defaults())) {
    // Reading the folders also runs the first present(), before any signal is connected.
    loadExcludedFolders();
    // All three announcements rebuild the whole presentation; scanStateChanged is needed because
    // canRemoveExclusions follows whether a scan or cleanup is busy.
    for (auto signal : {&AppState::excludedPathsChanged, &AppState::ignoredOrphansChanged,
                        &AppState::scanStateChanged}) {
        connect(&state_, signal, this, &CleaningSettingsViewModel::present);
    }
}

void CleaningSettingsViewModel::present() {
    const std::string& home = system_.home();
    CleaningSettingsPresentation next;
    next.skipHiddenFiles = skipHiddenFiles_;

    next.largeFileThreshold = kLargeFileThresholdRange.clamped(largeFileThreshold_);
    next.largeFileThresholdLabel = largeFileThresholdLabel(next.largeFileThreshold);
    next.canDecreaseThreshold = next.largeFileThreshold > kLargeFileThresholdRange.minimum;
    next.canIncreaseThreshold = next.largeFileThreshold < kLargeFileThresholdRange.maximum;
    next.oldFileMonths = kOldFileMonthsRange.clamped(oldFileMonths_);
    next.oldFileMonthsLabel = oldFileMonthsLabel(next.oldFileMonths);
    next.canDecreaseMonths = next.oldFileMonths > kOldFileMonthsRange.minimum;
    next.canIncreaseMonths = next.oldFileMonths < kOldFileMonthsRange.maximum;

    next.excludedFolders = rows(excludedFolders_, home);
    next.exclusions = rows(state_.excludedPaths(), home);
    next.canRemoveExclusions = !isBusy(state_.scanState());
    next.ignoredOrphanCount = static_cast<int64_t>(state_.ignoredOrphans().size());
    next.ignoredOrphansLabel = ignoredOrphansLabel(next.ignoredOrphanCount);
    next.canForgetIgnored = next.ignoredOrphanCount > 0;
    // presented_ makes the first call publish even if the result equals the default-constructed
    // presentation; later equal results are dropped.
    if (presented_ && next == presentation_) return;
    presented_ = true;
    publisher_.assign(presentation_, std::move(next), Field::presentation);
}

void CleaningSettingsViewModel::setSkipHiddenFiles(bool skip) {
    skipHiddenFiles_ = skip;
    settings::skipHiddenFiles.write(defaults(), skip);
    present();
}

void CleaningSettingsViewModel::stepLargeFileThreshold(int direction) {
    // Steps from the shown, already clamped value, so a stored value outside the range first lands
    // inside it and then moves one step.
    largeFileThreshold_ =
        kLargeFileThresholdRange.stepped(presentation_.largeFileThreshold, direction);
    settings::largeFileThreshold.write(defaults(), largeFileThreshold_);
    present();
}

void CleaningSettingsViewModel::stepOldFileMonths(int direction) {
    oldFileMonths_ = kOldFileMonthsRange.stepped(presentation_.oldFileMonths, direction);
    settings::oldFileMonths.write(defaults(), oldFileMonths_);
    present();
}

void CleaningSettingsViewModel::loadExcludedFolders() {
    // Only read here, never written, so showing the tab leaves the stored list untouched.
    excludedFolders_ = settings::largeFileExcludedFolders.read(defaults());
    present();
}

void CleaningSettingsViewModel::saveExcludedFolders() {
    settings::largeFileExcludedFolders.write(defaults(), excludedFolders_);
}

void CleaningSettingsViewModel::addExcludedFolders() {
    // The chooser does not block this window: one at a time.
    if (choosing_) return;
    // Cleared only inside the callback; the QPointer drops an answer that arrives after this view
    // model is destroyed.
    choosing_ = true;
    FolderRequest request;
    request.prompt = cleaningSettingsTexts().addFolder;
    request.multiple = true;
    chooser_.choose(request, [self = QPointer<CleaningSettingsViewModel>(this)](
                                 std::vector<std::string> folders) {
        if (!self) return;
        // Cleared before the cancel check, so a cancelled chooser still lets the next one open.
        self->choosing_ = false;
        if (folders.empty()) return;
        for (std::string& folder : folders) {
            std::string path = withoutTrailingSlash(std::move(folder));
            // Trailing slashes are trimmed before comparing, so "/a/" matches a listed "/a"; paths
            // appended in this loop are searched too, so a folder chosen twice in one answer is
            // added once.
            if (std::find(self->excludedFolders_.begin(), self->excludedFolders_.end(), path) ==
                self->excludedFolders_.end()) {
                self->excludedFolders_.push_back(std::move(path));
            }
        }
        self->saveExcludedFolders();
        self->present();
    });
}

void CleaningSettingsViewModel::removeExcludedFolder(const std::string& path) {
    std::erase(excludedFolders_, path);
    saveExcludedFolders();
    present();
}

void CleaningSettingsViewModel::removeExcludedPath(const std::string& path) {
    if (isBusy(state_.scanState())) return;
    // The container publishes the list, and the tab shows it then.
    state_.removeExcludedPath(path);
}

// The refresh comes through the ignoredOrphansChanged connection, not from here.
void CleaningSettingsViewModel::forgetIgnoredOrphans() { state_.forgetIgnoredOrphans(); }

}  // namespace sorvane
