/*
 * Builds the duplicate finder screen: a header card, a stack of five content pages (idle,
 * scanning, failed, empty, results) and a selection bar below. Every button forwards its click to
 * a DuplicateFinderViewModel slot. The view model's three change signals drive refresh(),
 * refreshProgress() and refreshSelection(), which read its state and set texts, visibility and
 * enabled flags. refresh() ends by calling the other two, so a state change updates everything,
 * while progress ticks and selection edits touch only their own widgets. All widgets are made once
 * in the constructor, and refreshes only update them.
 */
#include "ui/duplicates/DuplicateFinderScreen.h"
#include "ui/design/BorderedButton.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/design/CardSurface.h"
#include "ui/design/Divider.h"
#include "ui/design/IconTile.h"
#include "ui/design/Palette.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/ReduceMotion.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/duplicates/DuplicateResultList.h"
#include "ui/duplicates/DuplicatesStyle.h"
#include "viewmodel/UserText.h"
#include "viewmodel/WindowServices.h"
#include "viewmodel/duplicates/DuplicateFinderService.h"

namespace sorvane::ui {

namespace {

QLabel* named(QLabel* label, const char* name) {
    // Sets the object name and returns the same label, so it can wrap a constructor call inline.
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A label in one of the platform's text styles.
QLabel* styled(const QString& text, TextStyle style, LabelTone tone = LabelTone::primary) {
    QLabel* label = textLabel(text, 13, QFont::Normal, tone);
    // The textLabel call supplies the tone; its 13-point font is replaced at once by the text
    // style's font.
    label->setFont(textStyleFont(style));
    return label;
}

QLabel* wrapped(QLabel* label, int maxWidth) {
    // A fixed width, so that the layout gives the wrapped lines their height.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    label->setFixedWidth(maxWidth);
    return label;
}

QPushButton* button(const QString& text, const char* name) {
    // Returned as a plain QPushButton, which is all the callers store.
    auto* b = new BorderedButton(text);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

ProminentButton* prominent(const QString& text, const char* name, std::optional<Symbol> symbol) {
    auto* b = new ProminentButton(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setSymbol(symbol);
    return b;
}

CardSurface* panelCard(QWidget* panel, std::optional<QColor> tint, qreal padding = 0) {
    // Wraps the panel in a flat CardSurface with the given padding, tinted only when a tint is
    // passed.
    return new CardSurface({padding, std::nullopt, CardElevation::flat, std::nullopt, tint}, panel);
}

// A vertical stack centred between flexible space.
QVBoxLayout* centredColumn(QWidget* panel, int spacing, int padding) {
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);
    // Only the leading stretch is added here. Each builder adds the trailing one after its
    // widgets, and the two stretches centre the content vertically.
    column->addStretch(1);
    return column;
}

// The idle panel's picture: a faint rounded rectangle behind the two-documents symbol.
class IdlePicture final : public QWidget {
public:
    IdlePicture() {
        // The design metrics are in fractional units; toSize() rounds them to whole pixels.
        setFixedSize(QSizeF(kDuplicates.pictureWidth, kDuplicates.pictureHeight).toSize());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The rectangle uses the brand colour at the picture's opacity, and the symbol at full
        // brand colour sits on its centre.
        painter.fillPath(roundedRect(rect(), kDuplicates.pictureCorner),
                         withOpacity(Palette::brand(), kDuplicates.pictureOpacity));
        paintSymbol(painter, "doc.on.doc", QRectF(rect()).center(), kDuplicates.pictureSymbolSize,
                    Palette::brand());
    }
};

}  // namespace

// The scan's ring: a faint track, the hashed share as an arc from the top, or a turning arc
// while the share is unknown; the phase's symbol in the middle.
class ProgressRing final : public QWidget {
public:
    ProgressRing() {
        setObjectName(QStringLiteral("duplicates.scanning.ring"));
        setFixedSize(QSizeF(kDuplicates.ringSize, kDuplicates.ringSize).toSize());
        // Each tick turns the arc 12 degrees. At 33 ms per tick, about 30 a second, a full turn
        // takes 30 ticks, roughly one second.
        connect(&timer_, &QTimer::timeout, this, [this] {
            angle_ = (angle_ + 12) % 360;
            update();
        });
    }
    void set(std::optional<double> fraction, bool hashing) {
        fraction_ = fraction;
        hashing_ = hashing;
        // The ring spins only while the fraction is unknown, the ring is visible and reduced
        // motion is off. A known fraction shows a still arc, and a hidden ring runs no timer.
        const bool spin = !fraction_ && isVisible() && !ReduceMotion::enabled();
        // The isActive() check leaves a running timer alone instead of restarting its interval on
        // every progress update.
        if (spin && !timer_.isActive()) timer_.start(33);
        if (!spin) timer_.stop();
        update();
    }
    std::optional<double> fraction() const { return fraction_; }

protected:
    // A call to set() while hidden cannot start the spin, so showing the ring re-applies the
    // current values to resume it.
    void showEvent(QShowEvent*) override { set(fraction_, hashing_); }
    void hideEvent(QHideEvent*) override { timer_.stop(); }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Inset by half the pen width, so the stroke stays inside the widget.
        const QRectF circle =
            QRectF(rect()).adjusted(kDuplicates.ringWidth / 2, kDuplicates.ringWidth / 2,
                                    -kDuplicates.ringWidth / 2, -kDuplicates.ringWidth / 2);
        painter.setPen(QPen(withOpacity(Palette::brand(), kDuplicates.ringTrackOpacity),
                            kDuplicates.ringWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawEllipse(circle);
        painter.setPen(QPen(Palette::brand(), kDuplicates.ringWidth, Qt::SolidLine, Qt::RoundCap));
        if (fraction_) {
            if (*fraction_ > 0) {
                // Qt arcs are in sixteenths of a degree; 90° is the top and a negative span runs
                // clockwise. A fraction of 0.25 gives a span of -1440, a quarter turn clockwise
                // from the top. A fraction of 0 draws only the track.
                painter.drawArc(circle, 90 * 16, -static_cast<int>(*fraction_ * 360 * 16));
            }
        } else {
            // With no fraction, a quarter arc is drawn whose start moves clockwise as angle_
            // grows.
            painter.drawArc(circle, (90 - angle_) * 16, -90 * 16);
        }
        // The centre symbol tells the hashing phase apart from all the others.
        paintSymbol(painter, hashing_ ? Symbol("number") : Symbol("folder"),
                    QRectF(rect()).center(), kDuplicates.ringSymbolSize, Palette::brand());
    }

private:
    std::optional<double> fraction_;
    bool hashing_ = false;
    int angle_ = 0;
    QTimer timer_;
};

DuplicateFinderScreen::DuplicateFinderScreen(ScreenHost& host,
                                             std::unique_ptr<DuplicateFinderViewModel> viewModel,
                                             QWidget* parent)
    : Screen(host, parent), viewModel_(std::move(viewModel)) {
    setObjectName(QStringLiteral("duplicates"));
    // The title and an empty toolbar are set on the host before any page exists.
    host.setTitle(DuplicatesTexts::title());
    host.setToolbar({});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kDuplicates.margin, kDuplicates.margin, kDuplicates.margin,
                               kDuplicates.margin);
    layout->setSpacing(kDuplicates.spacing);
    layout->addWidget(buildHeader());
    content_ = new QStackedWidget;
    content_->setObjectName(QStringLiteral("duplicates.content"));
    idle_ = buildIdlePanel();
    scanning_ = buildScanningPanel();
    failed_ = buildFailedPanel();
    empty_ = buildEmptyPanel();
    results_ = buildResults();
    // The stack holds the pages in this order, but refresh() selects them by widget, not by index.
    for (QWidget* page : {idle_, scanning_, failed_, empty_, results_}) content_->addWidget(page);
    layout->addWidget(content_, 1);
    // The selection bar sits outside the stack, so its visibility is governed only by
    // refreshSelection(), whichever page shows.
    layout->addWidget(buildSelectionBar());

    // Three signals go to three slots: a state change runs the full refresh, and progress and
    // selection changes refresh only their parts.
    connect(viewModel_.get(), &DuplicateFinderViewModel::screenChanged, this,
            &DuplicateFinderScreen::refresh);
    connect(viewModel_.get(), &DuplicateFinderViewModel::progressChanged, this,
            &DuplicateFinderScreen::refreshProgress);
    connect(viewModel_.get(), &DuplicateFinderViewModel::selectionChanged, this,
            &DuplicateFinderScreen::refreshSelection);
    // The first refresh shows the view model's current state before any signal arrives.
    refresh();
}

// Forwards the screen's disappearance to the view model.
void DuplicateFinderScreen::disappeared() { viewModel_->disappeared(); }

QWidget* DuplicateFinderScreen::buildHeader() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(new IconTile({"square.on.square", Palette::brand(), 42, 11}));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* title = textLabel(DuplicatesTexts::title(), kDuplicates.titleSize, QFont::Bold);
    texts->addWidget(named(title, "duplicates.title"));
    auto* subtitle = new ToneLabel({}, textStyleFont(TextStyle::callout), LabelTone::tertiary);
    subtitle->setElideMode(Qt::ElideMiddle);
    // A folder's path, or a line of the program's: each in its own direction.
    subtitle->setTextOrder(TextOrder::firstStrong);
    subtitle_ = named(subtitle, "duplicates.subtitle");
    texts->addWidget(subtitle_);
    layout->addLayout(texts, 1);
    layout->addSpacing(16);
    cancel_ = button(DuplicatesTexts::cancel(), "duplicates.cancel");
    // Escape clicks cancel; refresh() shows this button only while a scan runs, and hides the
    // folder button then.
    cancel_->setShortcut(QKeySequence(Qt::Key_Escape));
    cancel_->setAccessibleDescription(DuplicatesTexts::cancelDescription());
    connect(cancel_, &QPushButton::clicked, viewModel_.get(),
            &DuplicateFinderViewModel::cancelScan);
    layout->addWidget(cancel_);
    // The text starts empty; refresh() sets it from the view model's headerButtonText().
    choose_ = prominent(QString(), "duplicates.chooseFolder", Symbol("folder.badge.plus"));
    choose_->setAccessibleDescription(DuplicatesTexts::chooseDescription());
    connect(choose_, &QPushButton::clicked, viewModel_.get(),
            &DuplicateFinderViewModel::chooseFolder);
    layout->addWidget(choose_);
    // The header row goes inside a flat card tinted with the brand colour.
    return new CardSurface({kDuplicates.headerPadding, std::nullopt, CardElevation::flat,
                            std::nullopt, Palette::brand()},
                           row);
}

QWidget* DuplicateFinderScreen::buildIdlePanel() {
    auto* panel = new QWidget;
    auto* column = centredColumn(panel, kDuplicates.panelSpacing, kDuplicates.panelPadding);
    column->addWidget(new IdlePicture, 0, Qt::AlignHCenter);
    column->addWidget(
        named(textLabel(DuplicatesTexts::idleTitle(), kDuplicates.panelTitleSize, QFont::DemiBold),
              "duplicates.idle.title"),
        0, Qt::AlignHCenter);
    auto* text = styled(DuplicatesTexts::idleText(), TextStyle::callout, LabelTone::secondary);
    column->addWidget(wrapped(text, kDuplicates.textWidth), 0, Qt::AlignHCenter);
    column->addSpacing(3);
    auto* idleChoose =
        prominent(DuplicatesTexts::chooseAFolder(), "duplicates.idle.choose", Symbol("folder"));
    idleChoose->setLarge(true);
    // Kept so refresh() can disable it while files are being moved to the trash.
    idleChoose_ = idleChoose;
    connect(idleChoose_, &QPushButton::clicked, viewModel_.get(),
            &DuplicateFinderViewModel::chooseFolder);
    column->addWidget(idleChoose_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return panelCard(panel, std::nullopt);
}

QWidget* DuplicateFinderScreen::buildScanningPanel() {
    auto* panel = new QWidget;
    auto* column = centredColumn(panel, 20, 0);
    ring_ = new ProgressRing;
    column->addWidget(ring_, 0, Qt::AlignHCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(7);
    // Left empty; refreshProgress() fills the title, progress line and path on every progress
    // change.
    scanTitle_ = named(textLabel({}, kDuplicates.panelTitleSize, QFont::DemiBold),
                       "duplicates.scanning.title");
    texts->addWidget(scanTitle_, 0, Qt::AlignHCenter);
    scanProgress_ =
        named(styled({}, TextStyle::callout, LabelTone::secondary), "duplicates.scanning.progress");
    texts->addWidget(scanProgress_, 0, Qt::AlignHCenter);
    auto* scanPath = new ToneLabel({}, textStyleFont(TextStyle::caption), LabelTone::tertiary);
    scanPath->setElideMode(Qt::ElideMiddle);
    // Paths are shown left to right whatever the interface direction, unlike the header subtitle's
    // first-strong order.
    scanPath->setTextOrder(TextOrder::leftToRight);
    scanPath_ = named(scanPath, "duplicates.scanning.path");
    scanPath_->setAlignment(Qt::AlignCenter);
    // The cap on width is what makes long paths elide in the middle instead of widening the panel.
    scanPath_->setMaximumWidth(kDuplicates.pathWidth);
    texts->addWidget(scanPath_, 0, Qt::AlignHCenter);
    column->addLayout(texts);
    column->addStretch(1);
    return panelCard(panel, Palette::brand(), 28);
}

QWidget* DuplicateFinderScreen::buildFailedPanel() {
    auto* panel = new QWidget;
    auto* column = centredColumn(panel, 14, kDuplicates.panelPadding);
    column->addWidget(new IconTile({"exclamationmark.triangle.fill", Palette::red(), 54, 14}), 0,
                      Qt::AlignHCenter);
    column->addWidget(named(textLabel(DuplicatesTexts::failedTitle(), kDuplicates.panelTitleSize,
                                      QFont::DemiBold),
                            "duplicates.failed.title"),
                      0, Qt::AlignHCenter);
    // The message text is set by refresh() each time the failed page is selected.
    failureMessage_ =
        named(styled({}, TextStyle::callout, LabelTone::secondary), "duplicates.failed.message");
    column->addWidget(wrapped(failureMessage_, kDuplicates.textWidth), 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // refresh() shows this button only when the view model has a selected folder to scan again.
    tryAgain_ = prominent(DuplicatesTexts::tryAgain(), "duplicates.failed.tryAgain", std::nullopt);
    connect(tryAgain_, &QPushButton::clicked, viewModel_.get(),
            &DuplicateFinderViewModel::scanAgain);
    buttons->addWidget(tryAgain_);
    chooseAnother_ =
        button(DuplicatesTexts::chooseAnotherFolder(), "duplicates.failed.chooseAnother");
    connect(chooseAnother_, &QPushButton::clicked, viewModel_.get(),
            &DuplicateFinderViewModel::chooseFolder);
    buttons->addWidget(chooseAnother_);
    buttons->addStretch(1);
    column->addLayout(buttons);
    column->addStretch(1);
    return panelCard(panel, Palette::red());
}

QWidget* DuplicateFinderScreen::buildEmptyPanel() {
    auto* panel = new QWidget;
    auto* column = centredColumn(panel, 14, kDuplicates.panelPadding);
    column->addWidget(new IconTile({"checkmark.seal.fill", Palette::green(), 58, 16}), 0,
                      Qt::AlignHCenter);
    column->addWidget(
        named(textLabel(DuplicatesTexts::emptyTitle(), kDuplicates.emptyTitleSize, QFont::DemiBold),
              "duplicates.empty.title"),
        0, Qt::AlignHCenter);
    // Filled by refresh() from the scan result whenever the empty page is selected.
    emptyText_ =
        named(styled({}, TextStyle::callout, LabelTone::secondary), "duplicates.empty.text");
    column->addWidget(wrapped(emptyText_, kDuplicates.emptyTextWidth), 0, Qt::AlignHCenter);
    scanAgain_ = button(DuplicatesTexts::scanAgain(), "duplicates.empty.scanAgain");
    connect(scanAgain_, &QPushButton::clicked, viewModel_.get(),
            &DuplicateFinderViewModel::scanAgain);
    column->addWidget(scanAgain_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return panelCard(panel, Palette::green());
}

QWidget* DuplicateFinderScreen::buildResults() {
    auto* results = new QWidget;
    auto* column = new QVBoxLayout(results);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kDuplicates.spacing);

    auto* summary = new QWidget;
    auto* row = new QHBoxLayout(summary);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Builds one summary block (icon tile, value label, caption) into the row and returns the
    // value label, which refresh() fills with the scan's numbers.
    auto tile = [&](Symbol symbol, const QColor& tint, const QString& label, const char* name) {
        auto* box = new QWidget;
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(14, 0, 14, 0);
        line->setSpacing(9);
        line->addWidget(
            new IconTile({symbol, tint, kDuplicates.summaryTile, kDuplicates.summaryTileCorner}));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto* value = named(textLabel({}, kDuplicates.summaryValueSize, QFont::DemiBold), name);
        texts->addWidget(value);
        texts->addWidget(styled(label, TextStyle::caption, LabelTone::secondary));
        line->addLayout(texts);
        row->addWidget(box);
        return value;
    };
    // A vertical rule between summary blocks, added between the calls, so none appears before the
    // first or after the last.
    auto divider = [&] {
        row->addWidget(Divider::rule(Qt::Vertical, kDuplicates.summaryDividerHeight));
    };
    groupsValue_ = tile("square.stack.3d.up", Palette::brand(), DuplicatesTexts::groups(),
                        "duplicates.summary.groups");
    divider();
    filesValue_ = tile("doc.on.doc", Palette::purple(), DuplicatesTexts::matchingFiles(),
                       "duplicates.summary.files");
    divider();
    bytesValue_ = tile("internaldrive", Palette::green(), DuplicatesTexts::availableToReview(),
                       "duplicates.summary.bytes");
    // The stretch pushes the rescan button to the row's right end.
    row->addStretch(1);
    row->addSpacing(10);
    rescan_ = button(DuplicatesTexts::rescan(), "duplicates.rescan");
    connect(rescan_, &QPushButton::clicked, viewModel_.get(), &DuplicateFinderViewModel::scanAgain);
    row->addWidget(rescan_);
    column->addWidget(panelCard(summary, std::nullopt, 14));

    // The list is built on a reference to the view model, which the screen owns through viewModel_
    // and which so outlives the list's use here.
    list_ = new DuplicateResultList(*viewModel_);
    list_->setObjectName(QStringLiteral("duplicates.groups"));
    list_->setAccessibleName(DuplicatesTexts::groups());
    list_->setFrameShape(QFrame::NoFrame);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // An always-present scrollbar keeps the list's width steady as groups are added or removed.
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With no background fill on the list or its viewport, the screen's surface shows through
    // behind the rows.
    list_->viewport()->setAutoFillBackground(false);
    list_->setAutoFillBackground(false);
    column->addWidget(list_, 1);
    return results;
}

QWidget* DuplicateFinderScreen::buildSelectionBar() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    selectionTitle_ = named(textLabel({}, 14, QFont::DemiBold), "duplicates.selection.title");
    texts->addWidget(selectionTitle_);
    selectionDetail_ =
        named(styled({}, TextStyle::caption, LabelTone::secondary), "duplicates.selection.detail");
    texts->addWidget(selectionDetail_);
    layout->addLayout(texts, 1);
    clearSelection_ = button(DuplicatesTexts::clearSelection(), "duplicates.selection.clear");
    clearSelection_->setFlat(true);
    connect(clearSelection_, &QPushButton::clicked, viewModel_.get(),
            &DuplicateFinderViewModel::clearSelection);
    layout->addWidget(clearSelection_);
    moveToTrash_ = prominent(DuplicatesTexts::moveToTrash(), "duplicates.selection.moveToTrash",
                             Symbol("trash"));
    moveToTrash_->setAccessibleDescription(DuplicatesTexts::moveToTrashDescription());
    // The minimum width keeps the button from shrinking when its symbol changes during a move.
    moveToTrash_->setMinimumWidth(100);
    // The action removes files: the destructive colour.
    moveToTrash_->setTint(Palette::red());
    connect(moveToTrash_, &QPushButton::clicked, viewModel_.get(),
            &DuplicateFinderViewModel::requestMoveToTrash);
    layout->addWidget(moveToTrash_);
    // A raised card kept in a member, so refreshSelection() can change its visibility and tint.
    selectionBar_ = new CardSurface({static_cast<qreal>(kDuplicates.selectionPadding), std::nullopt,
                                     CardElevation::raised, std::nullopt, std::nullopt},
                                    row);
    selectionBar_->setObjectName(QStringLiteral("duplicates.selection"));
    return selectionBar_;
}

void DuplicateFinderScreen::refresh() {
    DuplicateFinderViewModel& vm = *viewModel_;
    const bool scanning = vm.state() == DuplicateFinderViewModel::ScreenState::scanning;
    // While a move to the trash runs, every folder and scan button is disabled, so no new scan can
    // start.
    const bool free = !vm.isMovingToTrash();
    cancel_->setVisible(scanning);
    choose_->setVisible(!scanning);
    choose_->setText(vm.headerButtonText());
    choose_->setEnabled(free);
    for (QPushButton* b : {idleChoose_, tryAgain_, chooseAnother_, scanAgain_, rescan_}) {
        b->setEnabled(free);
    }
    // Try again needs a folder to rescan, so it is hidden when none is selected.
    tryAgain_->setVisible(vm.selectedFolder().has_value());
    switch (vm.content()) {
        case DuplicateFinderViewModel::Content::idle:
            content_->setCurrentWidget(idle_);
            break;
        case DuplicateFinderViewModel::Content::scanning:
            content_->setCurrentWidget(scanning_);
            break;
        case DuplicateFinderViewModel::Content::failed:
            failureMessage_->setText(vm.failureMessage());
            content_->setCurrentWidget(failed_);
            break;
        case DuplicateFinderViewModel::Content::empty:
            // The empty and results cases read *vm.result(), so the view model must hold a result
            // whenever it reports either content.
            emptyText_->setText(emptyResultText(*vm.result()));
            content_->setCurrentWidget(empty_);
            break;
        case DuplicateFinderViewModel::Content::results: {
            const DuplicateScanResult& result = *vm.result();
            // The group count is cast to int64_t so all three tiles format through the same number
            // helpers.
            groupsValue_->setText(groupedCount(static_cast<int64_t>(result.groups.size())));
            filesValue_->setText(groupedCount(result.duplicateFileCount()));
            bytesValue_->setText(fileBytes(result.reclaimableBytes()));
            content_->setCurrentWidget(results_);
            break;
        }
    }
    // A state switch may also change the progress texts and the selection, so both are refreshed
    // here too.
    refreshProgress();
    refreshSelection();
}

void DuplicateFinderScreen::refreshProgress() {
    const DuplicateFinderViewModel& vm = *viewModel_;
    // Runs on every progress tick and from refresh(); the scanning widgets are updated even while
    // another page is showing.
    subtitle_->setText(vm.headerSubtitle());
    const DuplicateScanProgress& progress = vm.progress();
    // A fraction from ringFraction() draws a fixed arc; none makes the ring spin.
    ring_->set(ringFraction(progress), progress.phase == DuplicateScanProgress::Phase::hashing);
    scanTitle_->setText(scanTitle(progress));
    scanProgress_->setText(scanProgressText(progress));
    // The scanning panel's accessible name repeats the progress line, so assistive technology
    // reads the count as it changes.
    scanning_->setAccessibleName(scanProgressText(progress));
    // With no current item, the path line is emptied rather than keeping the last path.
    scanPath_->setText(progress.currentURL ? displayText(*progress.currentURL) : QString());
}

void DuplicateFinderScreen::refreshSelection() {
    const DuplicateFinderViewModel& vm = *viewModel_;
    selectionBar_->setVisible(vm.showsSelectionBar());
    const SelectionBarTexts texts = vm.selectionBar();
    selectionTitle_->setText(texts.title);
    selectionDetail_->setText(texts.detail);
    // Read, change, write back: only the tint changes, and the card's other settings stay as
    // built.
    CardSpec spec = selectionBar_->spec();
    // The bar is brand-tinted while any item is selected and untinted when the selection is empty.
    spec.tint = vm.selectedIDs().empty() ? std::nullopt : std::optional<QColor>(Palette::brand());
    selectionBar_->setSpec(spec);
    // Clear selection appears only when something is selected, and stays disabled while a move
    // runs.
    clearSelection_->setVisible(!vm.selectedIDs().empty());
    clearSelection_->setEnabled(!vm.isMovingToTrash());
    moveToTrash_->setEnabled(vm.canMoveToTrash());
    // While the move runs the button stays, disabled, with a turning symbol in place of its own.
    moveToTrash_->setSymbol(vm.isMovingToTrash() ? Symbol("arrow.triangle.2.circlepath")
                                                 : Symbol("trash"));
}

// Wraps the engine's duplicate finder with the window's worker pool and main queue into a shared
// finder, hands it with the desktop services to a new view model, and gives that view model to the
// new screen.
Screen* makeDuplicateFinderScreen(const ScreenContext& context) {
    WindowServices& services = context.services;
    auto finder = std::make_shared<EngineDuplicateFinder>(services.makeDuplicateFinder(),
                                                          services.pool(), services.mainQueue());
    return new DuplicateFinderScreen(context.host, std::make_unique<DuplicateFinderViewModel>(
                                                       services.desktop(), std::move(finder)));
}

}  // namespace sorvane::ui
