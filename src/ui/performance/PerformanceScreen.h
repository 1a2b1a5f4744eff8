#pragma once

#include <memory>

#include "ui/kit/Screen.h"
#include "ui/kit/ScreenContext.h"
#include "viewmodel/performance/PerformanceViewModel.h"

class QAction;

namespace sorvane::ui {

class CardSurface;
class InspectionListCard;
class IssuesCard;
class ToneLabel;

// The performance screen: the header with the Activity Monitor button, the live resources card,
// then by the inspection's state the loading card, the failure card with "Try Again", or the
// issues, startup items and local snapshots cards. The toolbar holds "Refresh".
//
// Object names: "performance.openActivityMonitor", "performance.loading", "performance.failure"
// with ".message" and ".tryAgain"; the toolbar action "performance.refresh". The cards' are in
// LiveResourcesCard.h and InspectionCards.h.
class PerformanceScreen final : public Screen {
    Q_OBJECT

public:
    PerformanceScreen(ScreenHost& host, std::unique_ptr<PerformanceViewModel> viewModel,
                      QWidget* parent = nullptr);
    ~PerformanceScreen() override;

    PerformanceViewModel& viewModel() { return *viewModel_; }

protected:
    void appeared() override;
    void disappeared() override;

private:
    void showContent();

    // A child of the screen, made before any widget: it outlives them all.
    PerformanceViewModel* viewModel_;
    QAction* refresh_ = nullptr;
    CardSurface* loading_ = nullptr;
    CardSurface* failure_ = nullptr;
    ToneLabel* failureMessage_ = nullptr;
    IssuesCard* issues_ = nullptr;
    InspectionListCard* startup_ = nullptr;
    InspectionListCard* snapshots_ = nullptr;
};

// The screen of one visit over the window's services, with a new performance inspector and the
// window's resource monitor.
Screen* makePerformanceScreen(const ScreenContext& context);

}  // namespace sorvane::ui
