#pragma once

#include <QIcon>
#include <QObject>
#include <memory>
#include <vector>

#include "state/AppState.h"
#include "viewmodel/ViewModel.h"
#include "viewmodel/updates/CaskUpdates.h"
#include "viewmodel/updates/UpdatesPresenter.h"

namespace sorvane {

// The application updates screen: which casks Homebrew can upgrade, the user's choice of them,
// the confirmed upgrade, and the App Store's own updates page.
//
// Homebrew's state and work belong to the screen's cask updater (one per visit); this view model
// presents it, names each cask after the matching installed application of the state container,
// asks for confirmation and starts the updater's operations. It checks nothing by itself. A check
// or an upgrade is handed to the window's keeper of outliving work, so it runs to its end when the
// user leaves; the updater lives until then.
//
// While the screen is shown, the header's "Last checked" time is told anew every second.
// Built and published the way viewmodel/ViewModel.h describes. Thread affinity: the main thread;
// the services it is given must outlive the view model.
class UpdatesViewModel final : public QObject {
    Q_OBJECT

public:
    enum class Field { page, rows };

    UpdatesViewModel(AppState& state, const Clock& clock, TimerService& timers,
                     DesktopServices desktop, OutlivingWork& outliving,
                     std::unique_ptr<CaskUpdates> updater, QObject* parent = nullptr);
    ~UpdatesViewModel() override;

    const UpdatesPresentation& page() const { return page_; }
    const std::vector<UpdateRowPresentation>& rows() const { return rows_; }
    // The desktop's icon of a row's file.
    QIcon icon(const std::string& path) const;

    // Looks for Homebrew again each time the screen is shown; starts no check.
    void appeared();
    void disappeared();

    // The toolbar's button, "Try Again" and "Check for Updates".
    void startUpdateCheck();
    void setSelected(const std::string& token, bool selected);
    // Captures the selected, unpinned updates and asks whether to upgrade them; the answer
    // upgrades exactly those.
    void requestUpgrade();
    void openAppStoreUpdates();

signals:
    void pageChanged();
    void rowsChanged();
    void changed();

private:
    void present();
    void tick();
    std::optional<QString> lastCheckedText(const CaskUpdatesState& state) const;

    AppState& state_;
    const Clock& clock_;
    TimerService& timers_;
    DesktopServices desktop_;
    OutlivingWork& outliving_;
    std::unique_ptr<CaskUpdates> updater_;
    ChangeSubscription updaterChanges_;
    InstalledAppMatcher apps_;
    FieldPublisher<UpdatesViewModel, Field, 2> publisher_{
        *this,
        {&UpdatesViewModel::pageChanged, &UpdatesViewModel::rowsChanged},
        &UpdatesViewModel::changed};
    UpdatesPresentation page_;
    std::vector<UpdateRowPresentation> rows_;
    std::vector<ManagedAppUpdate> confirmationSelection_;
    std::unique_ptr<TimerHandle> ticker_;
};

}  // namespace sorvane
