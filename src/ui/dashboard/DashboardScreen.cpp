#include "ui/dashboard/DashboardScreen.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/dashboard/DashboardBlocks.h"
#include "ui/dashboard/DashboardIdleBlock.h"
#include "ui/dashboard/DashboardStyle.h"
#include "ui/dashboard/DashboardTint.h"
#include "ui/design/StatusChip.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "viewmodel/WindowServices.h"

namespace sorvane::ui {
namespace {

// The scroll area's page: the column's insets grow on both sides once the page is wider than the
// column may be, so the column stays centred at its maximum width.
class PageColumn final : public QWidget {
public:
    PageColumn() {
        auto* layout = new QVBoxLayout(this);
        layout->setSpacing(kDashboardPage.sectionSpacing - 2 * kDashboardPage.cardAllowance);
        placeColumn();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        placeColumn();
    }

private:
    void placeColumn() {
        const int side = kDashboardPage.columnInsetHorizontal - kDashboardPage.cardAllowance +
                         std::max(0, (width() - kDashboardPage.columnMaximumWidth) / 2);
        const int top = kDashboardPage.columnInsetVertical - kDashboardPage.cardAllowance;
        layout()->setContentsMargins(side, top, side, top);
    }
};

StatusChipSpec chipSpec(const StatusChipPresentation& chip, const QPalette& palette) {
    return {chip.label, Symbol::find(chip.symbol), dashboardTint(chip.tint, palette)};
}

}  // namespace

DashboardScreen::DashboardScreen(ScreenHost& host, std::unique_ptr<DashboardViewModel> viewModel,
                                 QWidget* parent)
    : Screen(host, parent),
      viewModel_(std::move(viewModel)),
      scroll_(new QScrollArea),
      subtitle_(
          new ToneLabel(QString(), systemFont(kDashboardPage.subtitleSize), LabelTone::secondary)),
      chip_(new StatusChip(chipSpec(viewModel_->header().chip, palette()))),
      lastActivity_(new ToneLabel(QString(), systemFont(kDashboardPage.lastActivitySize),
                                  LabelTone::tertiary)) {
    setObjectName(QStringLiteral("dashboard"));
    subtitle_->setObjectName(QStringLiteral("dashboard.subtitle"));
    subtitle_->setWordWrap(true);
    chip_->setObjectName(QStringLiteral("dashboard.chip"));
    lastActivity_->setObjectName(QStringLiteral("dashboard.lastActivity"));
    host.setTitle(DashboardTexts::title());

    // The page header.
    auto* title =
        new ToneLabel(DashboardTexts::title(),
                      tracked(systemFont(kDashboardPage.titleSize, kDashboardPage.titleWeight),
                              kDashboardPage.titleTracking));
    title->setHeading(true);
    title->setObjectName(QStringLiteral("dashboard.title"));
    auto* headerWidget = new QWidget;
    auto* header = new QHBoxLayout(headerWidget);
    header->setContentsMargins(kDashboardPage.cardAllowance, kDashboardPage.cardAllowance,
                               kDashboardPage.cardAllowance, kDashboardPage.cardAllowance);
    header->setSpacing(kDashboardPage.headerSpacing);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(kDashboardPage.titleSpacing);
    titles->addWidget(title);
    titles->addWidget(subtitle_);
    header->addLayout(titles, 1);
    header->addSpacing(kDashboardPage.headerMinimumGap);
    auto* trailing = new QVBoxLayout;
    trailing->setSpacing(kDashboardPage.trailingSpacing);
    trailing->addWidget(chip_, 0, Qt::AlignRight);
    trailing->addWidget(lastActivity_, 0, Qt::AlignRight);
    trailing->addStretch(1);
    header->addLayout(trailing);

    // The page column: at most its maximum width (insets included), centred, from the top.
    auto* page = new PageColumn;
    column_ = static_cast<QVBoxLayout*>(page->layout());
    column_->addWidget(headerWidget);

    scroll_->setObjectName(QStringLiteral("dashboard.scroll"));
    // No Tab stop of its own: the keyboard reaches the controls inside.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(page);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setBackgroundRole(QPalette::Window);
    page->setBackgroundRole(QPalette::Window);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);

    showHeader();
    shown_ = viewModel_->content();
    showContent();
    connect(viewModel_.get(), &DashboardViewModel::headerChanged, this,
            &DashboardScreen::showHeader);
    connect(viewModel_.get(), &DashboardViewModel::lastActivityChanged, this,
            &DashboardScreen::showHeader);
    connect(viewModel_.get(), &DashboardViewModel::contentChanged, this, [this] {
        if (viewModel_->content() == shown_) return;
        shown_ = viewModel_->content();
        showContent();
    });
    // The completion card is made whole for what it shows.
    connect(viewModel_.get(), &DashboardViewModel::completionChanged, this, [this] {
        if (shown_ == DashboardContent::cleaned) showContent();
    });
}

DashboardScreen::~DashboardScreen() = default;

void DashboardScreen::appeared() { viewModel_->appeared(); }

void DashboardScreen::disappeared() { viewModel_->disappeared(); }

void DashboardScreen::showHeader() {
    subtitle_->setText(viewModel_->header().subtitle);
    chip_->setSpec(chipSpec(viewModel_->header().chip, palette()));
    lastActivity_->setText(viewModel_->lastActivity());
}

void DashboardScreen::showContent() {
    // The window's focus, also while an alert over it holds the keyboard.
    QWidget* focused = window()->focusWidget();
    const bool blockHeldFocus =
        block_ && focused && (focused == block_ || block_->isAncestorOf(focused));
    if (block_) {
        // Without the focus first, hiding the block would hand it on along the Tab chain (to the
        // sidebar); it moves to the new block's control below.
        if (blockHeldFocus) focused->clearFocus();
        // Later: the click that led here may still be on its way out of the old block.
        block_->hide();
        block_->deleteLater();
    }
    QWidget* target = nullptr;
    const auto take = [&](auto* block) {
        target = block->focusTarget();
        block_ = block;
    };
    switch (shown_) {
        case DashboardContent::idle:
            take(new DashboardIdleBlock(*viewModel_));
            break;
        case DashboardContent::scanning:
            take(new ScanningBlock(*viewModel_));
            break;
        case DashboardContent::cleaning:
            take(new CleaningBlock(*viewModel_));
            break;
        case DashboardContent::completed:
            take(new ResultsBlock(*viewModel_));
            break;
        case DashboardContent::cleaned:
            take(new CompletionBlock(*viewModel_));
            break;
    }
    column_->addWidget(block_, 1);
    // A person who pressed the block's button goes on from the control that took its place
    // (shown at once, not at the layout's next turn, to take the focus).
    if (blockHeldFocus) {
        block_->show();
        target->setFocus(Qt::OtherFocusReason);
    }
}

Screen* makeDashboardScreen(const ScreenContext& context) {
    WindowServices& services = context.services;
    return new DashboardScreen(
        context.host, std::make_unique<DashboardViewModel>(
                          services.appState(), services.desktop().alerts,
                          services.context().clock(), services.timers(), context.navigate));
}

}  // namespace sorvane::ui
