/*
 * Builds the container, maps each published field to its change signal, computes the derived
 * values afresh from the store's fields on every call, and hands out checkbox bindings.
 * Construction loads the stored exclusion and ignored lists and hooks external uninstall requests
 * before anything optional starts. Bindings hold the container through a QPointer, so a closure
 * that outlives it reads false and writes nothing.
 */
#include "state/AppState.h"

#include <array>

#include "state/DerivedValues.h"
#include "state/ExternalUninstallRequest.h"

namespace sorvane {

AppState::AppState(StateServices services, bool startServices, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
    // Loaded even without startServices, so tests and previews see the stored lists too.
    selection_.loadExcludedPaths();
    orphans_.loadIgnoredOrphans();
    subscribeToExternalUninstallRequests();
    if (!startServices) return;
    refresh_.refreshDiskInfoLater();
    refresh_.refreshFullDiskAccess();
    apps_.loadInstalledApps();
    scheduled_.start();
}

AppState::~AppState() = default;

void AppState::subscribeToExternalUninstallRequests() {
    connect(&services_.uninstallRequests, &ExternalUninstallCenter::requested, this,
            [this](const std::optional<std::string>& path) {
                apps_.handleExternalUninstallNotification(path);
            });
    std::optional<std::string>& pending = services_.uninstallRequests.pendingPath();
    if (pending) {
        // Moved out and reset before presenting, so a request that came before the container is
        // taken once only.
        const std::string path = std::move(*pending);
        pending.reset();
        apps_.presentExternalUninstall(path);
    }
}

void AppState::publishField(Field field) {
    using Signal = void (AppState::*)();
    // Built from the same field list as the Field enum, so a field's enum value indexes its own
    // signal.
    static constexpr auto kSignals = std::to_array<Signal>({
#define SORVANE_FIELD_SIGNAL_ENTRY(T, name, start) &AppState::name##Changed,
        SORVANE_APP_STATE_FIELDS(SORVANE_FIELD_SIGNAL_ENTRY)
#undef SORVANE_FIELD_SIGNAL_ENTRY
    });
    // A field added to the list without a signal, or the reverse, fails the build here.
    static_assert(kSignals.size() == kAppStateFieldCount);
    (this->*kSignals[static_cast<size_t>(field)])();
}

// ---- Derived values ----

int64_t AppState::totalItemCount() const { return itemCountOf(store_.fields()); }

std::vector<CategoryResult> AppState::visibleResults() const {
    std::vector<CategoryResult> visible;
    // The store hands out pointers into categoryResults; copying lets the caller keep the results
    // past a later change.
    for (const CategoryResult* result : visibleResultsOf(store_.fields())) {
        visible.push_back(*result);
    }
    return visible;
}

std::vector<const CategoryResult*> AppState::visibleResultsInPlace() const {
    return visibleResultsOf(store_.fields());
}

int64_t AppState::selectedCleanupSize() const { return selectedBytesOf(store_.fields()); }

bool AppState::isItemSelected(const CleanableItem& item) const {
    return isEffectivelySelected(store_.fields(), item);
}

// ---- Checkbox bindings ----

BoolBinding AppState::categorySelectionBinding(CleaningCategory category) {
    QPointer<AppState> self(this);
    // A category reads checked while any of its items is effectively selected.
    return BoolBinding{[self, category] { return self && self->selectedItemCount(category) != 0; },
                       [self, category](bool selected) {
                           if (!self) return;
                           if (selected) {
                               self->selectAllItems(category);
                           } else {
                               self->deselectAllItems(category);
                           }
                       }};
}

BoolBinding AppState::itemSelectionBinding(const CleanableItem& item) {
    // Any write toggles: a checkbox only ever writes the opposite of what it read.
    QPointer<AppState> self(this);
    return BoolBinding{[self, item] { return self && self->isItemSelected(item); },
                       [self, item](bool) {
                           if (self) self->toggleItemSelection(item);
                       }};
}

}  // namespace sorvane
