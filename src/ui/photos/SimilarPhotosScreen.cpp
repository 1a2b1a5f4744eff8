/*
 * Builds the similar-photos screen and keeps it in step with its view model. The constructor lays
 * out a scrolling page, capped in width, with a header, a folder bar and an empty slot below them.
 * On each phaseChanged, refresh updates the header and the bar and replaces the widget in that
 * slot with one built for the view model's current block. On each progressChanged, refreshProgress
 * updates only the progress card's labels and chips, and it does nothing unless that card is the
 * current block. The helpers in the anonymous namespace build the chip rows, labels and cards that
 * the blocks share.
 */
#include "ui/photos/SimilarPhotosScreen.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/design/ActivityIndicator.h"
#include "ui/design/BorderedButton.h"
#include "ui/design/CardSurface.h"
#include "ui/design/Divider.h"
#include "ui/design/DropShadow.h"
#include "ui/design/IconTile.h"
#include "ui/design/IndeterminateBar.h"
#include "ui/design/LinkButton.h"
#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/SectionHeader.h"
#include "ui/design/StatusChip.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/photos/PhotosStyle.h"
#include "ui/photos/SimilarPhotoGroupCard.h"
#include "viewmodel/WindowServices.h"
#include "viewmodel/photos/SimilarPhotoFinderService.h"

namespace sorvane::ui {
namespace {

// A chip's tint by name, or pink when namedColor has no colour of that name.
QColor tintOf(const char* name) { return namedColor(name).value_or(Palette::pink()); }

// One StatusChip per entry, in order, each with its label as its accessible name. The trailing
// stretch keeps them at the left. An empty list gives a row holding only the stretch.
QWidget* chipRow(const std::vector<PhotoChip>& chips, const char* name) {
    auto* row = new QWidget;
    row->setObjectName(QString::fromLatin1(name));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kPhotos.chipSpacing);
    for (const PhotoChip& chip : chips) {
        auto* widget = new StatusChip({chip.label, Symbol::find(chip.symbol), tintOf(chip.tint)});
        widget->setAccessibleName(chip.label);
        layout->addWidget(widget);
    }
    layout->addStretch(1);
    return row;
}

// A block's title line.
ToneLabel* heading(const QString& text) {
    return new ToneLabel(text, textStyleFont(TextStyle::title2, QFont::DemiBold));
}

// maxWidth is used only when the label is centred; it becomes a fixed width so the wrapped lines
// have a set measure. Callers that do not centre pass 0, and the label follows its layout.
ToneLabel* secondaryText(const QString& text, int maxWidth, bool centred) {
    auto* label = new ToneLabel(text, textStyleFont(TextStyle::body), LabelTone::secondary);
    label->setWrapping(true);
    if (centred) {
        label->setAlignment(Qt::AlignHCenter);
        label->setFixedWidth(maxWidth);
    }
    return label;
}

// A column whose blocks may cast a card's shadow past its sides: it reaches out as far as the
// shadow does, so a shadowed card is placed by its visible edges as flat ones are (a widget
// cannot be placed left of its parent's edge, which would push the card right by its shadow).
class ShadowRoom final : public OverflowFrame {
public:
    // Only left and right get the reach, taken from the standard elevation's shadow, which the
    // group cards use; top and bottom get none.
    ShadowRoom() {
        const QMargins reach =
            shadowReach(kCard.shadows[static_cast<size_t>(CardElevation::standard)]);
        setOverflow({reach.left(), 0, reach.right(), 0});
    }
};

CardSurface* card(QWidget* content, std::optional<QColor> tint,
                  CardElevation elevation = CardElevation::flat) {
    return new CardSurface({kPhotos.cardPadding, std::nullopt, elevation, std::nullopt, tint},
                           content);
}

// A centred column in a card at least `minHeight` tall.
QVBoxLayout* centredCard(QWidget*& out, std::optional<QColor> tint, int minHeight) {
    // The card goes out through out, and the returned column is its content's. A stretch goes in
    // first and each caller ends with another, so the blocks sit centred within minHeight. Without
    // that last stretch, they would be pressed to the bottom.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setSpacing(kPhotos.blockSpacing);
    column->setAlignment(Qt::AlignHCenter);
    auto* surface = card(content, tint);
    surface->setMinimumHeight(minHeight);
    out = surface;
    column->addStretch(1);
    return column;
}

}  // namespace

SimilarPhotosScreen::SimilarPhotosScreen(ScreenHost& host,
                                         std::unique_ptr<SimilarPhotosViewModel> viewModel,
                                         QWidget* parent)
    : Screen(host, parent), viewModel_(std::move(viewModel)) {
    setObjectName(QStringLiteral("photos"));
    host.setTitle(PhotosTexts::title());
    host.setToolbar({});

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("photos.scroll"));
    // No Tab stop of its own: the keyboard reaches the controls inside.
    scroll->setFocusPolicy(Qt::NoFocus);
    // The centre widget follows the viewport's width while the page inside it stops at
    // maxColumnWidth; with the horizontal bar off, only vertical scrolling remains.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget;
    page->setMaximumWidth(kPhotos.maxColumnWidth);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(kPhotos.margin, kPhotos.margin, kPhotos.margin, kPhotos.margin);
    column->setSpacing(kPhotos.spacing);

    // Header row.
    auto* header = new QHBoxLayout;
    header->setSpacing(kPhotos.headerSpacing);
    header->addWidget(new IconTile(
        {"photo.stack.fill", Palette::pink(), kPhotos.headerTile, kPhotos.headerTileCorner}));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(kPhotos.headerLineSpacing);
    texts->addWidget(
        new ToneLabel(PhotosTexts::title(), textStyleFont(TextStyle::title, QFont::Bold)));
    texts->addWidget(secondaryText(PhotosTexts::tagline(), 0, false));
    header->addLayout(texts, 1);
    // Its text is set again on each refresh, since the view model decides it.
    choose_ = new ProminentButton(viewModel_->headerButtonText());
    choose_->setObjectName(QStringLiteral("photos.chooseFolder"));
    choose_->setSymbol(Symbol("folder.badge.plus"));
    choose_->setLarge(true);
    // The screen's own colour, as its icon tile.
    choose_->setTint(Palette::pink());
    connect(choose_, &QPushButton::clicked, viewModel_.get(),
            &SimilarPhotosViewModel::chooseFolder);
    header->addWidget(choose_);
    column->addLayout(header);

    // Folder bar.
    auto* bar = new QWidget;
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(0, 0, 0, 0);
    barRow->setSpacing(kPhotos.folderBarSpacing);
    auto* folderIcon = new IconTile(
        {"folder.fill", Palette::pink(), kPhotos.folderTile, kPhotos.folderTileCorner});
    barRow->addWidget(folderIcon);
    folderPath_ = new ToneLabel(LabelTone::primary);
    folderPath_->setElideMode(Qt::ElideMiddle);
    folderPath_->setTextOrder(TextOrder::leftToRight);
    folderPath_->setObjectName(QStringLiteral("photos.folder"));
    folderPath_->setFont(monospacedFont(kPhotos.folderSize));
    folderPath_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    barRow->addWidget(folderPath_, 1);
    auto* show = new LinkButton(PhotosTexts::showInFinder());
    show->setObjectName(QStringLiteral("photos.folder.show"));
    // Reveals the current folder; when there is none, the click does nothing.
    connect(show, &QPushButton::clicked, this, [this] {
        if (viewModel_->folder()) viewModel_->reveal(*viewModel_->folder());
    });
    barRow->addWidget(show);
    rescan_ = new LinkButton(PhotosTexts::rescan());
    rescan_->setObjectName(QStringLiteral("photos.folder.rescan"));
    connect(rescan_, &QPushButton::clicked, viewModel_.get(), &SimilarPhotosViewModel::rescan);
    barRow->addWidget(rescan_);
    folderBar_ = card(bar, Palette::pink());
    column->addWidget(folderBar_);

    // Holds exactly one widget, block_, which refresh replaces on each change of phase; the
    // stretch below keeps a short block at the top of the page.
    blockSlot_ = new QVBoxLayout;
    blockSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(blockSlot_);
    column->addStretch(1);

    auto* centre = new QWidget;
    auto* centreRow = new QHBoxLayout(centre);
    centreRow->setContentsMargins(0, 0, 0, 0);
    centreRow->addWidget(page, 1);
    scroll->setWidget(centre);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    connect(viewModel_.get(), &SimilarPhotosViewModel::phaseChanged, this,
            &SimilarPhotosScreen::refresh);
    connect(viewModel_.get(), &SimilarPhotosViewModel::progressChanged, this,
            &SimilarPhotosScreen::refreshProgress);
    // Builds the first block for the view model's present phase.
    refresh();
}

// Leaving the screen stops any running scan.
void SimilarPhotosScreen::disappeared() { viewModel_->cancelScan(); }

void SimilarPhotosScreen::refresh() {
    const SimilarPhotosViewModel& vm = *viewModel_;
    choose_->setText(vm.headerButtonText());
    // Choosing a folder and rescanning are both turned off while a scan runs.
    choose_->setEnabled(!vm.isScanning());
    // The button's text may change length, so the header is told to read the button's size again.
    choose_->updateGeometry();
    folderBar_->setVisible(vm.folder().has_value());
    folderPath_->setText(vm.folderText());
    rescan_->setEnabled(!vm.isScanning());

    // These pointers belong to the outgoing block. They are cleared before it is discarded so
    // refreshProgress cannot reach its labels, and buildProgress sets them again when the new
    // block is the progress card.
    progressTitle_ = progressSubtitle_ = nullptr;
    progressChips_ = nullptr;
    if (block_) {
        // Hidden at once; deleted later, since the press that led here may come from inside it.
        blockSlot_->removeWidget(block_);
        block_->hide();
        block_->deleteLater();
    }
    block_ = buildBlock();
    blockSlot_->addWidget(block_);
    // Fills a new progress card at once instead of waiting for the next progressChanged; for any
    // other block it returns straight away.
    refreshProgress();
}

QWidget* SimilarPhotosScreen::buildBlock() {
    // Stopped and failed share one card, told apart by the flag. Only the results case leaves the
    // switch, and the last line dereferences resultsPresentation(), so the view model must have
    // one whenever its block is results.
    switch (viewModel_->block()) {
        case SimilarPhotosViewModel::Block::explainer:
            return buildExplainer();
        case SimilarPhotosViewModel::Block::progress:
            return buildProgress();
        case SimilarPhotosViewModel::Block::stopped:
        case SimilarPhotosViewModel::Block::failed:
            return buildMessage(viewModel_->block() == SimilarPhotosViewModel::Block::stopped);
        case SimilarPhotosViewModel::Block::results:
            break;
    }
    return buildResults(*viewModel_->resultsPresentation());
}

QWidget* SimilarPhotosScreen::buildExplainer() {
    QWidget* block = nullptr;
    QVBoxLayout* column = centredCard(block, Palette::pink(), kPhotos.explainerHeight);
    column->addWidget(new IconTile({"photo.on.rectangle.angled", Palette::pink(),
                                    kPhotos.explainerTile, kPhotos.explainerTileCorner}),
                      0, Qt::AlignHCenter);
    column->addWidget(heading(PhotosTexts::explainerTitle()), 0, Qt::AlignHCenter);
    column->addWidget(secondaryText(PhotosTexts::explainerText(), kPhotos.explainerTextWidth, true),
                      0, Qt::AlignHCenter);
    QWidget* chips = chipRow(explainerChips(), "photos.explainer.chips");
    column->addWidget(chips, 0, Qt::AlignHCenter);
    auto* footnote = new ToneLabel(LabelTone::tertiary, PhotosTexts::explainerFootnote());
    footnote->setFont(textStyleFont(TextStyle::footnote));
    footnote->setWordWrap(true);
    footnote->setAlignment(Qt::AlignHCenter);
    // Same width as the text above, so both wrap to one measure.
    footnote->setFixedWidth(kPhotos.explainerTextWidth);
    column->addWidget(footnote, 0, Qt::AlignHCenter);
    column->addStretch(1);
    block->setObjectName(QStringLiteral("photos.explainer"));
    return block;
}

QWidget* SimilarPhotosScreen::buildProgress() {
    QWidget* block = nullptr;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kPhotos.blockSpacing);
    auto* row = new QHBoxLayout;
    row->setSpacing(kPhotos.blockSpacing);
    row->addWidget(new ActivityIndicator, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(kPhotos.lineSpacing);
    // Both labels and the chip holder start empty; refreshProgress, called by refresh right after
    // this block is built, fills them.
    progressTitle_ = new ToneLabel({}, textStyleFont(TextStyle::title3, QFont::DemiBold));
    progressTitle_->setObjectName(QStringLiteral("photos.progress.title"));
    texts->addWidget(progressTitle_);
    progressSubtitle_ = new ToneLabel(LabelTone::tertiary);
    progressSubtitle_->setElideMode(Qt::ElideMiddle);
    progressSubtitle_->setTextOrder(TextOrder::firstStrong);
    progressSubtitle_->setObjectName(QStringLiteral("photos.progress.subtitle"));
    texts->addWidget(progressSubtitle_);
    row->addLayout(texts, 1);
    auto* stop = new BorderedButton(PhotosTexts::stop());
    stop->setObjectName(QStringLiteral("photos.progress.stop"));
    connect(stop, &QPushButton::clicked, viewModel_.get(), &SimilarPhotosViewModel::cancelScan);
    row->addWidget(stop);
    column->addLayout(row);
    auto* bar = new IndeterminateBar(Palette::pink());
    bar->setObjectName(QStringLiteral("photos.progress.bar"));
    column->addWidget(bar);
    // A holder with its own layout, so refreshProgress can swap the single chip row inside it
    // without rebuilding the card.
    progressChips_ = new QWidget;
    auto* chipsLayout = new QVBoxLayout(progressChips_);
    chipsLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(progressChips_);
    block = card(content, Palette::pink());
    block->setObjectName(QStringLiteral("photos.progress"));
    return block;
}

QWidget* SimilarPhotosScreen::buildMessage(bool stopped) {
    SimilarPhotosViewModel& vm = *viewModel_;
    QWidget* block = nullptr;
    // A stopped scan gets a grey icon on an untinted card; a failed one gets orange on both.
    const QColor tint = stopped ? SystemColors::secondaryLabel(palette()) : Palette::orange();
    QVBoxLayout* column =
        centredCard(block, stopped ? std::nullopt : std::optional(tint), kPhotos.messageHeight);
    column->addWidget(
        new IconTile({stopped ? Symbol("stop.circle") : Symbol("exclamationmark.triangle.fill"),
                      tint, kPhotos.messageTile, kPhotos.headerTileCorner}),
        0, Qt::AlignHCenter);
    const PhotoMessage message = vm.message();
    auto* title = heading(message.title);
    title->setObjectName(QStringLiteral("photos.message.title"));
    column->addWidget(title, 0, Qt::AlignHCenter);
    auto* text = secondaryText(message.text, kPhotos.messageTextWidth, true);
    text->setObjectName(QStringLiteral("photos.message.text"));
    column->addWidget(text, 0, Qt::AlignHCenter);
    // Scan again is offered only when a folder has been chosen.
    if (vm.folder()) {
        auto* again = new ProminentButton(PhotosTexts::scanAgain());
        again->setObjectName(QStringLiteral("photos.message.scanAgain"));
        connect(again, &QPushButton::clicked, viewModel_.get(), &SimilarPhotosViewModel::rescan);
        column->addWidget(again, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    block->setObjectName(QStringLiteral("photos.message"));
    return block;
}

QWidget* SimilarPhotosScreen::buildResults(const PhotoResultsPresentation& shown) {
    auto* results = new ShadowRoom;
    results->setObjectName(QStringLiteral("photos.results"));
    auto* column = new QVBoxLayout(results);
    // The column is inset by the ShadowRoom's overflow, so its cards line up with the rest of the
    // page while the group cards' shadows keep the room outside them.
    column->setContentsMargins(results->overflow());
    column->setSpacing(kPhotos.spacing);
    column->addWidget(buildSummary(shown));
    column->addWidget(buildReviewNote());
    addGroups(column, shown.groups);
    return results;
}

// A row made of the count over its noun, a vertical rule, two chip rows taking the spare width,
// and the status chip at the right end.
QWidget* SimilarPhotosScreen::buildSummary(const PhotoResultsPresentation& results) {
    auto* summary = new QWidget;
    auto* row = new QHBoxLayout(summary);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kPhotos.summarySpacing);
    auto* count = new QVBoxLayout;
    count->setSpacing(0);
    auto* number =
        new ToneLabel(results.groupCount, systemFont(kPhotos.summaryNumberSize, QFont::Bold));
    number->setObjectName(QStringLiteral("photos.summary.count"));
    number->setColor(Palette::pink());
    count->addWidget(number, 0, Qt::AlignHCenter);
    auto* noun = secondaryText(results.groupNoun, 0, false);
    noun->setObjectName(QStringLiteral("photos.summary.noun"));
    count->addWidget(noun, 0, Qt::AlignHCenter);
    row->addLayout(count);
    row->addWidget(Divider::rule(Qt::Vertical, kPhotos.summaryDividerHeight));
    auto* chipRows = new QVBoxLayout;
    chipRows->setSpacing(kPhotos.chipRowSpacing);
    chipRows->addWidget(chipRow(results.firstRow, "photos.summary.first"));
    chipRows->addWidget(chipRow(results.secondRow, "photos.summary.second"));
    row->addLayout(chipRows, 1);
    const PhotoChip& status = results.status;
    auto* statusChip =
        new StatusChip({status.label, Symbol::find(status.symbol), tintOf(status.tint)});
    statusChip->setObjectName(QStringLiteral("photos.summary.status"));
    statusChip->setAccessibleName(status.label);
    row->addWidget(statusChip);
    CardSurface* surface = card(summary, Palette::pink());
    surface->setObjectName(QStringLiteral("photos.summary"));
    return surface;
}

QWidget* SimilarPhotosScreen::buildReviewNote() {
    auto* note = new QWidget;
    auto* noteRow = new QHBoxLayout(note);
    noteRow->setContentsMargins(0, 0, 0, 0);
    noteRow->setSpacing(kPhotos.blockSpacing);
    noteRow->addWidget(
        new IconTile({"eye.fill", Palette::blue(), kPhotos.noteTile, kPhotos.noteTileCorner}), 0,
        Qt::AlignTop);
    auto* noteTexts = new QVBoxLayout;
    noteTexts->setSpacing(kPhotos.lineSpacing);
    noteTexts->addWidget(
        textLabel(PhotosTexts::reviewNoteTitle(), kPhotos.noteTitleSize, QFont::DemiBold));
    noteTexts->addWidget(secondaryText(PhotosTexts::reviewNoteText(), 0, false));
    noteRow->addLayout(noteTexts, 1);
    return card(note, Palette::blue());
}

void SimilarPhotosScreen::addGroups(QVBoxLayout* column, const std::vector<PhotoGroupRow>& groups) {
    if (groups.empty()) {
        QWidget* none = nullptr;
        // No groups: a centred card with a green check takes the place of the section header and
        // the cards.
        QVBoxLayout* inner = centredCard(none, std::nullopt, kPhotos.noGroupsHeight);
        inner->addWidget(new IconTile({"checkmark.circle.fill", Palette::green(),
                                       kPhotos.headerTile, kPhotos.headerTileCorner}),
                         0, Qt::AlignHCenter);
        inner->addWidget(heading(PhotosTexts::noGroupsTitle()), 0, Qt::AlignHCenter);
        inner->addWidget(secondaryText(PhotosTexts::noGroupsText(), kPhotos.messageTextWidth, true),
                         0, Qt::AlignHCenter);
        inner->addStretch(1);
        none->setObjectName(QStringLiteral("photos.noGroups"));
        column->addWidget(none);
    } else {
        auto* section = new SectionHeader(PhotosTexts::suggestedGroups());
        section->setObjectName(QStringLiteral("photos.groupsHeader"));
        column->addWidget(section);
        // Cards are numbered from 1, so the first is named photos.group.1. Each reveal goes
        // straight to the view model with the photo's path.
        int index = 0;
        for (const PhotoGroupRow& group : groups) {
            column->addWidget(new SimilarPhotoGroupCard(
                ++index, group, [this](const std::string& path) { viewModel_->reveal(path); }));
        }
    }
}

void SimilarPhotosScreen::refreshProgress() {
    // progressTitle_ is set only while the progress card is the block, so otherwise nothing is
    // done.
    if (!progressTitle_) return;
    const PhotoProgressPresentation progress = viewModel_->progressPresentation();
    progressTitle_->setText(progress.title);
    progressSubtitle_->setText(progress.subtitle);
    auto* layout = progressChips_->layout();
    // takeAt(0) returns null once the layout is empty, ending the loop. Each taken item's widget,
    // the previous chip row, is deleted along with the item.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    layout->addWidget(chipRow(progress.chips, "photos.progress.chips"));
}

Screen* makeSimilarPhotosScreen(const ScreenContext& context) {
    WindowServices& services = context.services;
    // The engine finder is built with the services' pool and main queue and shared with the view
    // model, together with the desktop; the screen then owns the view model.
    auto finder = std::make_shared<EngineSimilarPhotoFinder>(services.makeSimilarPhotoFinder(),
                                                             services.pool(), services.mainQueue());
    return new SimilarPhotosScreen(context.host, std::make_unique<SimilarPhotosViewModel>(
                                                     services.desktop(), std::move(finder)));
}

}  // namespace sorvane::ui
