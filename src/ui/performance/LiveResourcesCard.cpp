/*
 * Builds a card that shows two resource meters fed from a LiveResourcesViewModel. The constructor
 * lays out a header row and a meter row, fills the meters once from the view model, then refills
 * them through showResources on each resourcesChanged signal. Visibility hooks pass the card's
 * appearing and disappearing on to the view model's appeared and disappeared.
 */
#include "ui/performance/LiveResourcesCard.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/design/Divider.h"
#include "ui/design/Palette.h"
#include "ui/design/SectionHeader.h"
#include "ui/design/StatusChip.h"
#include "ui/kit/VisibilityHooks.h"
#include "ui/performance/LiveResourcesStyle.h"
#include "ui/performance/ResourceMeter.h"

namespace sorvane::ui {

LiveResourcesCard::LiveResourcesCard(LiveResourcesViewModel& viewModel, QWidget* parent)
    : CardSurface({.padding = kLiveResources.cardPadding,
                   .elevation = CardElevation::standard,
                   .tint = Palette::brand()},
                  nullptr, parent),
      viewModel_(viewModel),
      processor_(
          new ResourceMeter(QStringLiteral("performance.liveResources.cpu"), Palette::brand())),
      memory_(new ResourceMeter(QStringLiteral("performance.liveResources.memory"),
                                Palette::purple())) {
    setObjectName(QStringLiteral("performance.liveResources"));

    auto* content = new QWidget;
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(new SectionHeader(LiveResourcesTexts::title()));
    header->addStretch(1);
    header->addWidget(
        new StatusChip({LiveResourcesTexts::live(), Symbol("circle.fill"), Palette::green()}));

    auto* meters = new QHBoxLayout;
    meters->setContentsMargins(0, 0, 0, 0);
    meters->setSpacing(kLiveResources.meterSpacing);
    // Equal stretch: the two meters stay equally wide at every width.
    meters->addWidget(processor_, 1);
    // The rule gets no stretch and is centred vertically, so all extra width goes to the two
    // meters and the rule keeps its fixed ruleHeight.
    meters->addWidget(Divider::rule(Qt::Vertical, kLiveResources.ruleHeight), 0, Qt::AlignVCenter);
    meters->addWidget(memory_, 1);

    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kLiveResources.sectionSpacing);
    layout->addLayout(header);
    layout->addLayout(meters);
    setContent(content);

    // Filled once before the connection is made, so the card shows the view model's current values
    // without waiting for a first change.
    showResources();
    connect(&viewModel_, &LiveResourcesViewModel::resourcesChanged, this,
            &LiveResourcesCard::showResources);
    // The view model learns through these two callbacks when this card enters and leaves view,
    // apart from the screen that holds it.
    installVisibilityHooks(
        this, [this] { viewModel_.appeared(); }, [this] { viewModel_.disappeared(); });
}

// Reads the current presentation and hands each part to its meter; runs at construction and on
// every resourcesChanged.
void LiveResourcesCard::showResources() {
    const LiveResourcesPresentation& resources = viewModel_.resources();
    processor_->setMeter(resources.processor);
    memory_->setMeter(resources.memory);
}

}  // namespace sorvane::ui
