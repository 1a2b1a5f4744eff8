#pragma once

#include <QObject>
#include <QPointer>
#include <optional>
#include <unordered_map>

#include "state/AppSection.h"
#include "state/AppState.h"
#include "state/FieldPublisher.h"
#include "state/ThemeManager.h"
#include "viewmodel/DesktopAlerts.h"
#include "viewmodel/shell/SidebarPresenter.h"

namespace sorvane {

// The main window around its screens: which destination is selected and which sidebar row holds
// the keyboard focus, the two sidebar groups, the badges and the access card, the Full Disk
// Access banner, the permission sheet, the alert of a failed cleanup and the hand-over of an
// application to uninstall. It holds no engine; everything it starts goes through the state
// container or its permission coordinator.
//
// Rules it keeps:
// - Selecting a destination (a click, an arrow key, a screen's navigation) sets the selection and
//   then the focus to it; a selected category opens the group that holds it (groups only ever
//   close through their own disclosure control).
// - An application handed over from outside selects and focuses the uninstaller and is then
//   cleared; one that came before the window is taken when its content is first shown.
// - A cleanup failure that Full Disk Access would fix becomes the access request with an
//   automatic retry; any other failure opens the alert "Couldn't clean everything" (once per
//   failure; closing it clears the failure).
// - The banner shows while access is missing and it was not dismissed in this run; the sheet
//   while the coordinator requests access. Closing the sheet by hand drops the pending retry.
//
// Publishes like every view model (viewmodel/ViewModel.h). Thread affinity: the main thread; the
// composition must outlive the view model. Making it makes the state container.
class MainWindowViewModel final : public QObject {
    Q_OBJECT

public:
    enum class Field {
        selectedSection,
        focusedSection,
        cleanupExpanded,
        advancedToolsExpanded,
        badges,
        accessCard,
        bannerShown,
        permissionSheetShown,
        appearance,
    };

    MainWindowViewModel(AppState& state, ThemeManager& theme, DesktopAlerts& alerts,
                        QObject* parent = nullptr);

    // ---- Published fields ----
    const std::optional<AppSection>& selectedSection() const { return selectedSection_; }
    const std::optional<AppSection>& focusedSection() const { return focusedSection_; }
    bool cleanupExpanded() const { return cleanupExpanded_; }
    bool advancedToolsExpanded() const { return advancedToolsExpanded_; }
    // The badge of every row that shows one.
    const std::unordered_map<AppSection, QString>& badges() const { return badges_; }
    const AccessCardPresentation& accessCard() const { return accessCard_; }
    bool bannerShown() const { return bannerShown_; }
    bool permissionSheetShown() const { return permissionSheetShown_; }
    // The mode the appearance menu's label shows.
    AppearanceMode appearance() const { return appearance_; }

    // ---- Input ----
    // A row's click and every navigation: selection, then focus.
    void selectSection(const AppSection& section);
    // An arrow key in the sidebar.
    void moveSelection(MoveDirection direction);
    // The groups' disclosure controls.
    void setCleanupExpanded(bool expanded);
    void setAdvancedToolsExpanded(bool expanded);
    // The window's content came into view: a waiting hand-over is taken, else the focus goes to
    // the selected row.
    void contentShown();
    // The application became the active one: both access states are probed again.
    void applicationBecameActive();
    // "Set up" on the banner or the access card: the general access request; once granted, the
    // container probes again.
    void requestFullDiskAccess();
    // The banner's close button: hidden for the rest of the run.
    void dismissBanner();
    // The user closed the permission sheet (not its own buttons): the request ends without its
    // callback.
    void permissionSheetClosedByUser();
    // An item of the appearance menu.
    void setAppearance(AppearanceMode mode);

signals:
    void selectedSectionChanged();
    void focusedSectionChanged();
    void cleanupExpandedChanged();
    void advancedToolsExpandedChanged();
    void badgesChanged();
    void accessCardChanged();
    void bannerShownChanged();
    void permissionSheetShownChanged();
    void appearanceChanged();
    void changed();

private:
    void showExternalUninstallRequest();
    void retryCleanupWithFullDiskAccess();
    void presentCleanupFailure();
    void presentBadges();
    void presentAccess();

    ThemeManager& theme_;
    DesktopAlerts& alerts_;
    AppState& appState_;
    PermissionCoordinator& permission_;
    FieldPublisher<MainWindowViewModel, Field, 9> publisher_{
        *this,
        {&MainWindowViewModel::selectedSectionChanged, &MainWindowViewModel::focusedSectionChanged,
         &MainWindowViewModel::cleanupExpandedChanged,
         &MainWindowViewModel::advancedToolsExpandedChanged, &MainWindowViewModel::badgesChanged,
         &MainWindowViewModel::accessCardChanged, &MainWindowViewModel::bannerShownChanged,
         &MainWindowViewModel::permissionSheetShownChanged,
         &MainWindowViewModel::appearanceChanged},
        &MainWindowViewModel::changed};

    std::optional<AppSection> selectedSection_ = AppSection::cleaning(CleaningCategory::smartScan);
    std::optional<AppSection> focusedSection_;
    bool cleanupExpanded_ = false;
    bool advancedToolsExpanded_ = false;
    std::unordered_map<AppSection, QString> badges_;
    AccessCardPresentation accessCard_;
    bool bannerShown_ = false;
    bool permissionSheetShown_ = false;
    AppearanceMode appearance_ = AppearanceMode::system;

    // The failure alert is open; a new one waits until it is answered.
    bool failureAlertOpen_ = false;
};

}  // namespace sorvane
