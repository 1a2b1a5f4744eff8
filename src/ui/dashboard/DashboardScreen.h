#pragma once

#include <memory>

#include "ui/kit/Screen.h"
#include "ui/kit/ScreenContext.h"
#include "viewmodel/dashboard/DashboardViewModel.h"

class QScrollArea;
class QVBoxLayout;

namespace sorvane::ui {

class StatusChip;
class ToneLabel;

// The dashboard, the window's home screen ("Smart Care"): a scrolling page column, at most 1180
// wide and centred, with the page header (title, the scan state's subtitle, status chip and
// last-activity line) over the block of the current scan state. It shows its view model and
// forwards input; the blocks are made when the state changes and dropped when it moves on. A
// keyboard focus on the dropped block moves to the new block's control ("Scan this Mac" gives
// it to "Stop scan"), so that a person goes on from where they pressed.
//
// Object names, for tests: "dashboard" (the screen), "dashboard.title", "dashboard.subtitle",
// "dashboard.chip", "dashboard.lastActivity", and those of the blocks.
class DashboardScreen final : public Screen {
    Q_OBJECT

public:
    // The host must outlive the screen.
    DashboardScreen(ScreenHost& host, std::unique_ptr<DashboardViewModel> viewModel,
                    QWidget* parent = nullptr);
    ~DashboardScreen() override;

    DashboardViewModel& viewModel() { return *viewModel_; }
    // The block shown now.
    QWidget* block() const { return block_; }

protected:
    void appeared() override;
    void disappeared() override;

private:
    void showHeader();
    void showContent();

    std::unique_ptr<DashboardViewModel> viewModel_;
    QScrollArea* scroll_;
    ToneLabel* subtitle_;
    StatusChip* chip_;
    ToneLabel* lastActivity_;
    QVBoxLayout* column_;
    QWidget* block_ = nullptr;
    DashboardContent shown_ = DashboardContent::idle;
};

// The dashboard for one visit, as the window's routing builds it; its tool cards and rows open
// other destinations through the context's `navigate`.
Screen* makeDashboardScreen(const ScreenContext& context);

}  // namespace sorvane::ui
