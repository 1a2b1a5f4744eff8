#pragma once

#include <memory>

#include "ui/kit/Screen.h"
#include "ui/kit/ScreenContext.h"
#include "viewmodel/review/CategoryReviewViewModel.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace sorvane::ui {

class ActivityIndicator;
class CleanupItemList;
class EmptyStateView;
class IconTile;
class ProminentButton;
class SearchField;

// The review screen of one cleaning category: a header with the category's name, description
// and found totals and its scan button; a progress line while any scan runs; and below, by the
// state of the category's result, the list of its items with the filter panel and the footer,
// "No files found", the invitation to scan, or nothing. It shows its view model and forwards
// input; the confirmation opens through the desktop's alerts.
//
// Object names, for tests: "review.header.title", ".description", ".found", ".scan";
// "review.progress" with ".text" and ".stop"; "review.content" (the stack of the states) with
// "review.list.page", "review.noFiles", "review.invitation"; in the list page "review.search",
// "review.search.clear", "review.size", "review.age", "review.order", "review.counts",
// "review.selectVisible", "review.list", "review.noMatches", "review.footer.selected",
// "review.footer.note", "review.footer.clearSelection", "review.footer.reviewRemoval"; the open
// context menu of a row is "review.rowMenu".
class CategoryReviewScreen final : public Screen {
    Q_OBJECT

public:
    // The host must outlive the screen.
    CategoryReviewScreen(ScreenHost& host, std::unique_ptr<CategoryReviewViewModel> viewModel,
                         QWidget* parent = nullptr);
    ~CategoryReviewScreen() override;

    CategoryReviewViewModel& viewModel() const { return *viewModel_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildProgressLine();
    QWidget* buildListPage();
    QWidget* buildFilterPanel();
    QWidget* buildFooter();

    void showHeader();
    void showProgress();
    void showContent();
    void showFilter();
    void showFilterPanel();
    void showFooter();
    void showBusy();
    void paintSymbols();
    void openRowMenu(int row, QPoint globalPosition);

    std::unique_ptr<CategoryReviewViewModel> viewModel_;

    IconTile* icon_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* description_ = nullptr;
    QLabel* found_ = nullptr;
    QPushButton* scan_ = nullptr;

    QWidget* progress_ = nullptr;
    ActivityIndicator* progressIndicator_ = nullptr;
    QLabel* progressText_ = nullptr;

    QStackedWidget* content_ = nullptr;
    QWidget* listPage_ = nullptr;
    EmptyStateView* noFiles_ = nullptr;
    EmptyStateView* invitation_ = nullptr;
    QWidget* nothing_ = nullptr;

    SearchField* search_ = nullptr;
    QComboBox* size_ = nullptr;
    QComboBox* age_ = nullptr;
    QComboBox* order_ = nullptr;
    QLabel* counts_ = nullptr;
    QPushButton* selectVisible_ = nullptr;
    QStackedWidget* listStack_ = nullptr;
    CleanupItemList* list_ = nullptr;
    EmptyStateView* noMatches_ = nullptr;

    QLabel* selected_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* clearSelection_ = nullptr;
    ProminentButton* reviewRemoval_ = nullptr;
};

// The screen of a `cleaning(category)` destination other than the dashboard's, for one visit.
Screen* makeCategoryReviewScreen(CleaningCategory category, const ScreenContext& context);

}  // namespace sorvane::ui
