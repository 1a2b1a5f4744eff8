/*
 * Implements the main window's view model. The constructor reads the badges, access state, sheet
 * and appearance once, then subscribes to the state container, the permission coordinator and the
 * theme, so later changes are republished through the field publisher. Input methods either assign
 * fields directly or forward to the container, the coordinator or the theme. A cleanup failure
 * takes one of two paths: a retry with the access request when access would fix it, else a single
 * alert whose answer clears the failure.
 */
#include "viewmodel/shell/MainWindowViewModel.h"

#include "viewmodel/UserText.h"

namespace sorvane {

MainWindowViewModel::MainWindowViewModel(AppState& state, ThemeManager& theme,
                                         DesktopAlerts& alerts, QObject* parent)
    : QObject(parent),
      theme_(theme),
      alerts_(alerts),
      appState_(state),
      permission_(appState_.permissionCoordinator()) {
    // Read before connecting, so the first published values match the container even if no signal
    // ever fires.
    presentBadges();
    presentAccess();
    permissionSheetShown_ = permission_.isRequesting();
    appearance_ = theme_.mode();

    // Any of these four signals rebuilds the whole badge map.
    for (auto signal : {&AppState::totalJunkSizeChanged, &AppState::categoryResultsChanged,
                        &AppState::installedAppsChanged, &AppState::orphanedFilesChanged}) {
        connect(&appState_, signal, this, &MainWindowViewModel::presentBadges);
    }
    for (auto signal :
         {&AppState::hasFullDiskAccessChanged, &AppState::fdaBannerDismissedChanged}) {
        connect(&appState_, signal, this, &MainWindowViewModel::presentAccess);
    }
    connect(&appState_, &AppState::pendingExternalAppChanged, this,
            &MainWindowViewModel::showExternalUninstallRequest);
    // The retry starts only when the flag reads true; the retry sets it back to false, which emits
    // again but then does nothing.
    connect(&appState_, &AppState::cleanErrorIsFDAFixableChanged, this, [this] {
        if (appState_.cleanErrorIsFDAFixable()) retryCleanupWithFullDiskAccess();
    });
    // Judged once a change of the container is complete, so a failure and whether access would
    // fix it are read together.
    connect(&appState_, &AppState::changed, this, &MainWindowViewModel::presentCleanupFailure);
    connect(&permission_, &PermissionCoordinator::isRequestingChanged, this, [this] {
        publisher_.assign(permissionSheetShown_, permission_.isRequesting(),
                          Field::permissionSheetShown);
    });
    connect(&theme_, &ThemeManager::modeChanged, this,
            [this] { publisher_.assign(appearance_, theme_.mode(), Field::appearance); });
}

// All assignments share one publisher batch; groups are only ever opened here, never closed, and
// the focus is set last.
void MainWindowViewModel::selectSection(const AppSection& section) {
    FieldPublisher<MainWindowViewModel, Field, 9>::Batch batch(publisher_);
    publisher_.assign(selectedSection_, section, Field::selectedSection);
    // E.g. selecting the user cache category opens Cleanup; a destination that is not a category
    // opens neither group.
    const GroupsToOpen open = groupsContaining(section);
    if (open.cleanup) publisher_.assign(cleanupExpanded_, true, Field::cleanupExpanded);
    if (open.developerCleanup) {
        publisher_.assign(advancedToolsExpanded_, true, Field::advancedToolsExpanded);
    }
    publisher_.assign(focusedSection_, section, Field::focusedSection);
}

void MainWindowViewModel::moveSelection(MoveDirection direction) {
    // Movement starts from the focused row, else the selected one; rows of collapsed groups are
    // skipped because the order leaves them out, and a left or right arrow yields no target, so
    // nothing changes.
    const std::optional<AppSection> target =
        sidebarMoveTarget(sidebarNavigationOrder(cleanupExpanded_, advancedToolsExpanded_),
                          focusedSection_ ? focusedSection_ : selectedSection_, direction);
    if (target) selectSection(*target);
}

void MainWindowViewModel::setCleanupExpanded(bool expanded) {
    publisher_.assign(cleanupExpanded_, expanded, Field::cleanupExpanded);
}

void MainWindowViewModel::setAdvancedToolsExpanded(bool expanded) {
    publisher_.assign(advancedToolsExpanded_, expanded, Field::advancedToolsExpanded);
}

void MainWindowViewModel::contentShown() {
    // A waiting hand-over takes precedence over restoring the focus.
    if (appState_.pendingExternalApp()) {
        showExternalUninstallRequest();
    } else if (selectedSection_) {
        publisher_.assign(focusedSection_, selectedSection_, Field::focusedSection);
    }
}

void MainWindowViewModel::applicationBecameActive() {
    appState_.refreshFullDiskAccess();
    permission_.refreshAccessState();
}

void MainWindowViewModel::requestFullDiskAccess() {
    // The callback holds a guarded pointer, so it does nothing if the container is gone when
    // access is granted.
    permission_.requestAccess(PermissionCoordinator::PromptContext::general(), {},
                              [state = QPointer<AppState>(&appState_)] {
                                  if (state) state->refreshFullDiskAccess();
                              });
}

void MainWindowViewModel::dismissBanner() { appState_.setFdaBannerDismissed(true); }

void MainWindowViewModel::permissionSheetClosedByUser() {
    // Dismisses only while a request is active, so a sheet that closes after its request has ended
    // does not dismiss again.
    if (permission_.isRequesting()) permission_.dismissPrompt(false);
}

void MainWindowViewModel::setAppearance(AppearanceMode mode) { theme_.choose(mode); }

void MainWindowViewModel::showExternalUninstallRequest() {
    // Also reached from contentShown; clearing the pending app below emits its signal again, and
    // that call returns here.
    if (!appState_.pendingExternalApp()) return;
    selectSection(AppSection::apps());
    appState_.setPendingExternalApp(std::nullopt);
}

void MainWindowViewModel::retryCleanupWithFullDiskAccess() {
    // The items are taken before the error is cleared; e.g. three pending items make the prompt
    // context cleanup(3).
    std::vector<CleanableItem> items = appState_.pendingPermissionRetryItems();
    {
        // Error and flag change inside one container batch, so the failure check on the
        // container's change sees both cleared together.
        AppState::UpdateBatch batch(appState_);
        appState_.setCleanError(std::nullopt);
        appState_.setCleanErrorIsFDAFixable(false);
    }
    const auto count = static_cast<int64_t>(items.size());
    appState_.startCleanWithAccessCheck(std::move(items),
                                        PermissionCoordinator::PromptContext::cleanup(count));
}

void MainWindowViewModel::presentCleanupFailure() {
    // Returns while an alert is open, when there is no error, or when access would fix it (that
    // case retries instead).
    if (failureAlertOpen_ || !appState_.cleanError() || appState_.cleanErrorIsFDAFixable()) return;
    failureAlertOpen_ = true;
    AlertRequest request{
        areaText("Shell", "Couldn't clean everything"),
        // The container's text names the items that stayed.
        displayText(*appState_.cleanError()),
        {{areaText("Shell", "OK"), AlertButton::Role::cancel}},
    };
    // Both captures are guarded; any answer allows the next alert and clears the error, and the
    // resulting change finds no error and opens nothing.
    alerts_.open(request, [self = QPointer<MainWindowViewModel>(this),
                           state = QPointer<AppState>(&appState_)](int) {
        if (self) self->failureAlertOpen_ = false;
        if (state) state->setCleanError(std::nullopt);
    });
}

void MainWindowViewModel::presentBadges() {
    // Rows without a badge are left out of the map rather than given empty text.
    std::unordered_map<AppSection, QString> badges;
    const auto put = [&badges](const AppSection& section, const std::optional<QString>& badge) {
        if (badge) badges.emplace(section, *badge);
    };
    put(AppSection::cleaning(CleaningCategory::smartScan),
        smartCareBadge(appState_.totalJunkSize()));
    put(AppSection::apps(), countBadge(static_cast<int64_t>(appState_.installedApps().size())));
    put(AppSection::orphans(), countBadge(static_cast<int64_t>(appState_.orphanedFiles().size())));
    // Categories of both groups get badges even while their group is collapsed.
    for (const auto* group : {&cleanupGroupCategories(), &developerCleanupCategories()}) {
        for (CleaningCategory category : *group) {
            put(AppSection::cleaning(category),
                categoryBadge(appState_.categoryResults(), category));
        }
    }
    publisher_.assign(badges_, std::move(badges), Field::badges);
}

void MainWindowViewModel::presentAccess() {
    FieldPublisher<MainWindowViewModel, Field, 9>::Batch batch(publisher_);
    publisher_.assign(accessCard_, presentAccessCard(appState_.hasFullDiskAccess()),
                      Field::accessCard);
    // E.g. no access and not dismissed shows the banner; once access is granted it hides whatever
    // the dismissal.
    publisher_.assign(bannerShown_,
                      !appState_.hasFullDiskAccess() && !appState_.fdaBannerDismissed(),
                      Field::bannerShown);
}

}  // namespace sorvane
