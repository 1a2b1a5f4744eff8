#pragma once

#include <map>
#include <memory>

#include "ui/kit/Screen.h"
#include "ui/kit/ScreenContext.h"
#include "viewmodel/updates/UpdatesViewModel.h"

class QAction;
class QWidget;

namespace sorvane::ui {

class BorderedButton;
class CardSurface;
class ProminentButton;
class ToneLabel;

// The application updates screen: a header with the last check's time, a card about Homebrew, the
// outcome of the last upgrade, the main card of the updater's state (Homebrew missing, checking,
// failure, the list, the first check, up to date), the App Store card, and, while there are
// updates, a bottom bar with the selection and the upgrade button. The toolbar holds the check
// button.
//
// Object names: "updates.header.lastChecked", "updates.status" (its text ".message"),
// "updates.card.<state>" for the six states ("homebrewMissing", "checking", "failure", "list",
// "firstCheck", "upToDate"), "updates.failure.message", "updates.tryAgain",
// "updates.firstCheck.button", "updates.appStore.button", "updates.bottomBar" with ".summary"
// and ".upgrade"; the toolbar action "updates.check". The list's are in UpdateList.h.
class UpdatesScreen final : public Screen {
    Q_OBJECT

public:
    UpdatesScreen(ScreenHost& host, std::unique_ptr<UpdatesViewModel> viewModel,
                  QWidget* parent = nullptr);
    ~UpdatesScreen() override;

    UpdatesViewModel& viewModel() { return *viewModel_; }

protected:
    void appeared() override;
    void disappeared() override;

private:
    QWidget* header();
    QWidget* statusCard();
    void addMainCards(class ScrollingPage* page);
    QWidget* bottomBar();
    void showPage();

    // A child of the screen, made before any widget: it outlives them all.
    UpdatesViewModel* viewModel_;
    QAction* checkAction_ = nullptr;
    QWidget* lastCheckedBox_ = nullptr;
    ToneLabel* lastChecked_ = nullptr;
    CardSurface* status_ = nullptr;
    ToneLabel* statusText_ = nullptr;
    std::map<UpdatesCard, CardSurface*> cards_;
    ToneLabel* failureMessage_ = nullptr;
    BorderedButton* tryAgain_ = nullptr;
    QWidget* bar_ = nullptr;
    ToneLabel* summary_ = nullptr;
    ProminentButton* upgrade_ = nullptr;
};

// The screen of one visit over the window's services, with a new cask updater.
Screen* makeUpdatesScreen(const ScreenContext& context);

}  // namespace sorvane::ui
