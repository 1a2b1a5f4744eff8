#pragma once

#include "ui/design/CardSurface.h"
#include "viewmodel/performance/LiveResourcesViewModel.h"

namespace sorvane::ui {

class ResourceMeter;

// The live resources card of the performance screen: a "Live resources" header with a "Live"
// chip, then the processor and memory meters side by side, equally wide, divided by a rule. It
// shows the view model's meters and redraws at each of its changes; while the card is in view,
// its view model keeps one observer of the resource monitor registered.
//
// Object names, for tests: "performance.liveResources" (the card), and for each meter
// "performance.liveResources.cpu" / ".memory" with its parts ".title", ".detail" and ".bar".
class LiveResourcesCard final : public CardSurface {
    Q_OBJECT

public:
    // The view model must outlive the card.
    explicit LiveResourcesCard(LiveResourcesViewModel& viewModel, QWidget* parent = nullptr);

private:
    void showResources();

    LiveResourcesViewModel& viewModel_;
    ResourceMeter* processor_;
    ResourceMeter* memory_;
};

}  // namespace sorvane::ui
