/*
 * Holds the screen's two published values, page_ and rows_, and rebuilds both in present() when
 * the updater reports any change or the installed applications change. While the screen is shown,
 * a one-second ticker calls tick(), which republishes only the relative "Last checked" text when
 * it differs. Checks and upgrades are handed to outliving_, so their jobs are not owned here.
 * requestUpgrade stores the confirmed list in confirmationSelection_ until the alert answers.
 */
#include "viewmodel/updates/UpdatesViewModel.h"

#include <QPointer>
#include <QUrl>
#include <chrono>

#include "platform/RelativeDate.h"

namespace sorvane {

UpdatesViewModel::UpdatesViewModel(AppState& state, const Clock& clock, TimerService& timers,
                                   DesktopServices desktop, OutlivingWork& outliving,
                                   std::unique_ptr<CaskUpdates> updater, QObject* parent)
    : QObject(parent),
      state_(state),
      clock_(clock),
      timers_(timers),
      desktop_(desktop),
      outliving_(outliving),
      updater_(std::move(updater)) {
    // Built before the first present() so the first rows already carry matched names and icons.
    apps_ = InstalledAppMatcher(state.installedApps());
    // The matcher is rebuilt from the new list, then page and rows are rebuilt with it.
    connect(&state, &AppState::installedAppsChanged, this, [this] {
        apps_ = InstalledAppMatcher(state_.installedApps());
        present();
    });
    // Any field change rebuilds the whole page and all rows, whichever field changed.
    updaterChanges_ =
        updater_->changes().subscribe([this](ApplicationUpdater::Field) { present(); });
    // Gives page() and rows() the updater's current state before any change arrives.
    present();
}

UpdatesViewModel::~UpdatesViewModel() = default;

QIcon UpdatesViewModel::icon(const std::string& path) const {
    return desktop_.fileIcons.icon(path);
}

void UpdatesViewModel::appeared() {
    // Called on every appearance, even when the ticker already exists.
    updater_->refreshBrewLocation();
    // Keeps a single timer when appeared() comes twice without disappeared() between.
    if (!ticker_) {
        ticker_ = timers_.scheduleRepeating(std::chrono::seconds(1), [this] { tick(); });
    }
}

// Releasing the handle is what stops the ticks; present() still runs on updater changes while
// hidden.
void UpdatesViewModel::disappeared() { ticker_.reset(); }

// outliving_ keeps the job, not this object, so the check goes on after the screen closes.
void UpdatesViewModel::startUpdateCheck() { outliving_.keep(updater_->checkForUpdates()); }

void UpdatesViewModel::setSelected(const std::string& token, bool selected) {
    updater_->setSelected(selected, token);
}

void UpdatesViewModel::requestUpgrade() {
    const CaskUpdatesState state = updater_->state();
    confirmationSelection_.clear();
    for (const ManagedAppUpdate& update : state.updates) {
        // A pinned update stays out even when its token is selected.
        if (state.selectedTokens.contains(update.token) && !update.isPinned)
            confirmationSelection_.push_back(update);
    }
    desktop_.alerts.open(
        upgradeConfirmation(confirmationSelection_, apps_, state.caskPresentations),
        [self = QPointer(this)](int button) {
            if (!self || button != kConfirmUpgradeButton) return;
            // The captured list, whatever the selection has become meanwhile.
            self->outliving_.keep(self->updater_->upgradeSelected(self->confirmationSelection_));
        });
}

void UpdatesViewModel::openAppStoreUpdates() {
    desktop_.workspace.openUrl(QUrl(QStringLiteral("macappstore://showUpdatesPage")));
}

std::optional<QString> UpdatesViewModel::lastCheckedText(const CaskUpdatesState& state) const {
    if (!state.lastCheckedAt) return std::nullopt;
    const auto text =
        formatRelativeDate(*state.lastCheckedAt, clock_.now(), RelativeDateStyle::full);
    // A date formatRelativeDate cannot render gives an empty string rather than nullopt.
    return QString::fromStdString(text.value_or(std::string()));
}

void UpdatesViewModel::present() {
    const CaskUpdatesState state = updater_->state();
    FieldPublisher<UpdatesViewModel, Field, 2>::Batch batch(publisher_);
    publisher_.assign(page_, presentUpdates(state, lastCheckedText(state)), Field::page);
    publisher_.assign(rows_, presentUpdateRows(state, apps_), Field::rows);
}

void UpdatesViewModel::tick() {
    const CaskUpdatesState state = updater_->state();
    std::optional<QString> text = lastCheckedText(state);
    // Most ticks end here, with nothing published, when the relative text reads as before.
    if (text == page_.lastChecked) return;
    // The whole page is copied and only lastChecked changes, so the rows are not rebuilt.
    UpdatesPresentation page = page_;
    page.lastChecked = std::move(text);
    publisher_.assign(page_, std::move(page), Field::page);
}

}  // namespace sorvane
