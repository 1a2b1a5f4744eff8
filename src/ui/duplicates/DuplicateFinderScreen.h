#pragma once

#include <memory>

#include "ui/kit/Screen.h"
#include "ui/kit/ScreenContext.h"
#include "viewmodel/duplicates/DuplicateFinderViewModel.h"

class QLabel;
class QPushButton;
class QStackedWidget;

namespace sorvane::ui {

class CardSurface;
class DuplicateResultList;
class ProminentButton;
class ProgressRing;

// The duplicate finder: a header with the folder choice (or Cancel while scanning), the state's
// panel or the results list, and the selection bar below the results. Everything it shows and
// does comes from its view model.
class DuplicateFinderScreen final : public Screen {
    Q_OBJECT

public:
    DuplicateFinderScreen(ScreenHost& host, std::unique_ptr<DuplicateFinderViewModel> viewModel,
                          QWidget* parent = nullptr);

    DuplicateFinderViewModel& viewModel() { return *viewModel_; }

protected:
    void disappeared() override;

private:
    QWidget* buildHeader();
    QWidget* buildIdlePanel();
    QWidget* buildScanningPanel();
    QWidget* buildFailedPanel();
    QWidget* buildEmptyPanel();
    QWidget* buildResults();
    QWidget* buildSelectionBar();
    void refresh();
    void refreshProgress();
    void refreshSelection();

    std::unique_ptr<DuplicateFinderViewModel> viewModel_;
    QLabel* subtitle_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* choose_ = nullptr;
    QStackedWidget* content_ = nullptr;
    QWidget* idle_ = nullptr;
    QWidget* scanning_ = nullptr;
    QWidget* failed_ = nullptr;
    QWidget* empty_ = nullptr;
    QWidget* results_ = nullptr;
    QPushButton* idleChoose_ = nullptr;
    ProgressRing* ring_ = nullptr;
    QLabel* scanTitle_ = nullptr;
    QLabel* scanProgress_ = nullptr;
    QLabel* scanPath_ = nullptr;
    QLabel* failureMessage_ = nullptr;
    QPushButton* tryAgain_ = nullptr;
    QPushButton* chooseAnother_ = nullptr;
    QLabel* emptyText_ = nullptr;
    QPushButton* scanAgain_ = nullptr;
    QLabel* groupsValue_ = nullptr;
    QLabel* filesValue_ = nullptr;
    QLabel* bytesValue_ = nullptr;
    QPushButton* rescan_ = nullptr;
    DuplicateResultList* list_ = nullptr;
    CardSurface* selectionBar_ = nullptr;
    QLabel* selectionTitle_ = nullptr;
    QLabel* selectionDetail_ = nullptr;
    QPushButton* clearSelection_ = nullptr;
    ProminentButton* moveToTrash_ = nullptr;
};

// The screen of the "Duplicates" destination over the composition's duplicate finder.
Screen* makeDuplicateFinderScreen(const ScreenContext& context);

}  // namespace sorvane::ui
