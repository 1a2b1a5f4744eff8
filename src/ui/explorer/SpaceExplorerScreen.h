#pragma once

#include <memory>

#include "ui/design/AnimationClock.h"
#include "ui/kit/Screen.h"
#include "ui/kit/ScreenContext.h"
#include "viewmodel/explorer/SpaceExplorerViewModel.h"

class QLabel;
class QPushButton;
class QVBoxLayout;
class QAbstractButton;

namespace sorvane::ui {

class CardSurface;
class StorageEntryList;
class ToneLabel;
class IconTile;
class ProminentButton;
class StatusChip;

// The space explorer: a header with the folder button, the location bar while a folder is
// current, and the phase's content (the idle card, the progress card, the stopped or failed card,
// or the result with its rows). It draws the view model and forwards input; leaving the screen
// stops a running measurement. Progress reaches the labels at most once per displayed frame.
//
// Object names, for tests: "explorer.chooseFolder"; "explorer.location" with ".back", ".path",
// ".reveal", ".rescan"; one of "explorer.idle", "explorer.progress"
// (".item", ".stop", ".chips"), "explorer.status" (".title", ".message", ".rescan") and
// "explorer.result" (the header card: ".total", ".chips", ".completeness"), then
// "explorer.result.empty" or "explorer.result.entries" (the list).
class SpaceExplorerScreen final : public Screen {
    Q_OBJECT

public:
    SpaceExplorerScreen(ScreenHost& host, std::unique_ptr<SpaceExplorerViewModel> viewModel,
                        QWidget* parent = nullptr);
    ~SpaceExplorerScreen() override;

    SpaceExplorerViewModel& viewModel() { return *viewModel_; }

protected:
    void disappeared() override;

private:
    QWidget* buildHeader();
    QWidget* buildLocationBar();
    QWidget* buildIdleCard();
    QWidget* buildProgressCard();
    QWidget* buildStatusCard();
    void buildResult(QVBoxLayout* layout);
    void showAll();
    void showProgress();
    void scheduleProgress();
    void showContextMenu(const QPoint& position);

    std::unique_ptr<SpaceExplorerViewModel> viewModel_;
    ProminentButton* folderButton_ = nullptr;
    CardSurface* location_ = nullptr;
    QAbstractButton* back_ = nullptr;
    ToneLabel* path_ = nullptr;
    QAbstractButton* locationRescan_ = nullptr;
    CardSurface* idle_ = nullptr;
    CardSurface* progress_ = nullptr;
    ToneLabel* progressItem_ = nullptr;
    std::vector<StatusChip*> progressChips_;
    CardSurface* status_ = nullptr;
    IconTile* statusTile_ = nullptr;
    QLabel* statusTitle_ = nullptr;
    QLabel* statusMessage_ = nullptr;
    CardSurface* result_ = nullptr;
    QLabel* total_ = nullptr;
    std::vector<StatusChip*> resultChips_;
    StatusChip* completeness_ = nullptr;
    QWidget* emptyCard_ = nullptr;
    QWidget* listHeader_ = nullptr;
    StorageEntryList* list_ = nullptr;
    QWidget* filler_ = nullptr;
    AnimationClock::Subscription pendingProgress_;
};

// The screen of the space explorer destination, with a fresh view model.
Screen* makeSpaceExplorerScreen(const ScreenContext& context);

}  // namespace sorvane::ui
