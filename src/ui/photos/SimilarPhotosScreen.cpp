#include "ui/photos/SimilarPhotosScreen.h"
#include "ui/design/BorderedButton.h"
#include "ui/design/LinkButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/design/CardSurface.h"
#include "ui/design/Divider.h"
#include "ui/design/IconTile.h"
#include "ui/design/Palette.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/SectionHeader.h"
#include "ui/design/StatusChip.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/photos/PhotosStyle.h"
#include "ui/photos/SimilarPhotoGroupCard.h"
#include "viewmodel/UserText.h"
#include "viewmodel/photos/SimilarPhotoFinderService.h"

namespace sorvane::ui {
namespace {

QColor tintOf(const char* name) { return namedColor(name).value_or(Palette::pink()); }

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

QLabel* secondaryText(const QString& text, int maxWidth, bool centred) {
    auto* label = new ToneLabel(LabelTone::secondary, text);
    label->setFont(textStyleFont(TextStyle::body));
    label->setWordWrap(true);
    if (centred) {
        label->setAlignment(Qt::AlignHCenter);
        label->setFixedWidth(maxWidth);
    }
    return label;
}

CardSurface* card(QWidget* content, std::optional<QColor> tint,
                  CardElevation elevation = CardElevation::flat) {
    return new CardSurface({kPhotos.cardPadding, std::nullopt, elevation, std::nullopt, tint},
                           content);
}

// A centred column in a card at least `minHeight` tall.
QVBoxLayout* centredCard(QWidget*& out, std::optional<QColor> tint, int minHeight) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setSpacing(12);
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
    host.setTitle(tr("Similar Photos"));
    host.setToolbar({});

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("photos.scroll"));
    // No Tab stop of its own: the keyboard reaches the controls inside.
    scroll->setFocusPolicy(Qt::NoFocus);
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
    header->setSpacing(14);
    header->addWidget(new IconTile(
        {"photo.stack.fill", Palette::pink(), kPhotos.headerTile, kPhotos.headerTileCorner}));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(textLabel(tr("Similar Photos"), kPhotos.titleSize, QFont::Bold));
    texts->addWidget(secondaryText(
        tr("Find visually related shots in a folder and review them side by side."), 0, false));
    header->addLayout(texts, 1);
    choose_ = new ProminentButton(tr("Choose Folder"));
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
    barRow->setSpacing(10);
    auto* folderIcon = new IconTile({"folder.fill", Palette::pink(), 24, 6});
    barRow->addWidget(folderIcon);
    auto* folderPath = new ToneLabel(LabelTone::primary);
    folderPath->setElideMode(Qt::ElideMiddle);
    folderPath_ = folderPath;
    folderPath_->setObjectName(QStringLiteral("photos.folder"));
    QFont mono = systemFont(12);
    mono.setStyleHint(QFont::Monospace);
    mono.setFamily(QStringLiteral("monospace"));
    folderPath_->setFont(mono);
    folderPath_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    barRow->addWidget(folderPath_, 1);
    auto* show = new LinkButton(tr("Show in Finder"));
    show->setObjectName(QStringLiteral("photos.folder.show"));
    connect(show, &QPushButton::clicked, this, [this] {
        if (viewModel_->folder()) viewModel_->reveal(*viewModel_->folder());
    });
    barRow->addWidget(show);
    rescan_ = new LinkButton(tr("Rescan"));
    rescan_->setObjectName(QStringLiteral("photos.folder.rescan"));
    connect(rescan_, &QPushButton::clicked, viewModel_.get(), &SimilarPhotosViewModel::rescan);
    barRow->addWidget(rescan_);
    folderBar_ = card(bar, Palette::pink());
    column->addWidget(folderBar_);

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
    refresh();
}

void SimilarPhotosScreen::disappeared() { viewModel_->cancelScan(); }

void SimilarPhotosScreen::refresh() {
    const SimilarPhotosViewModel& vm = *viewModel_;
    choose_->setText(vm.headerButtonText());
    choose_->setEnabled(!vm.isScanning());
    choose_->updateGeometry();
    folderBar_->setVisible(vm.folder().has_value());
    folderPath_->setText(vm.folder() ? displayText(*vm.folder()) : QString());
    rescan_->setEnabled(!vm.isScanning());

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
    refreshProgress();
}

QWidget* SimilarPhotosScreen::buildBlock() {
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
    return buildResults(*viewModel_->result());
}

QWidget* SimilarPhotosScreen::buildExplainer() {
    QWidget* block = nullptr;
    QVBoxLayout* column = centredCard(block, Palette::pink(), kPhotos.explainerHeight);
    column->addWidget(new IconTile({"photo.on.rectangle.angled", Palette::pink(),
                                    kPhotos.explainerTile, kPhotos.explainerTileCorner}),
                      0, Qt::AlignHCenter);
    column->addWidget(
        textLabel(tr("Choose a folder of photos"), kPhotos.headingSize, QFont::DemiBold), 0,
        Qt::AlignHCenter);
    column->addWidget(secondaryText(tr("Velvoro builds small local thumbnails, compares their "
                                       "visual structure and color, then groups likely "
                                       "matches for review."),
                                    kPhotos.explainerTextWidth, true),
                      0, Qt::AlignHCenter);
    QWidget* chips = chipRow(explainerChips(), "photos.explainer.chips");
    column->addWidget(chips, 0, Qt::AlignHCenter);
    auto* footnote = new ToneLabel(
        LabelTone::tertiary,
        tr("Symbolic links, app packages, hidden files and cloud-only placeholders are "
           "skipped. Photos are never uploaded or deleted."));
    footnote->setFont(textStyleFont(TextStyle::footnote));
    footnote->setWordWrap(true);
    footnote->setAlignment(Qt::AlignHCenter);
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
    column->setSpacing(12);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    progressTitle_ = textLabel({}, 15, QFont::DemiBold);
    progressTitle_->setObjectName(QStringLiteral("photos.progress.title"));
    texts->addWidget(progressTitle_);
    auto* progressSubtitle = new ToneLabel(LabelTone::tertiary);
    progressSubtitle->setElideMode(Qt::ElideMiddle);
    progressSubtitle_ = progressSubtitle;
    progressSubtitle_->setObjectName(QStringLiteral("photos.progress.subtitle"));
    texts->addWidget(progressSubtitle_);
    row->addLayout(texts, 1);
    auto* stop = new BorderedButton(tr("Stop"));
    stop->setObjectName(QStringLiteral("photos.progress.stop"));
    connect(stop, &QPushButton::clicked, viewModel_.get(), &SimilarPhotosViewModel::cancelScan);
    row->addWidget(stop);
    column->addLayout(row);
    auto* bar = new QProgressBar;
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setMaximumHeight(6);
    QPalette tinted = bar->palette();
    tinted.setColor(QPalette::Highlight, Palette::pink());
    bar->setPalette(tinted);
    column->addWidget(bar);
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
    const QColor tint = stopped ? SystemColors::secondaryLabel(palette()) : Palette::orange();
    QVBoxLayout* column =
        centredCard(block, stopped ? std::nullopt : std::optional(tint), kPhotos.messageHeight);
    column->addWidget(
        new IconTile({stopped ? Symbol("stop.circle") : Symbol("exclamationmark.triangle.fill"),
                      tint, kPhotos.explainerTile * 0.75, kPhotos.headerTileCorner}),
        0, Qt::AlignHCenter);
    auto* title = textLabel(stopped ? tr("Scan stopped") : tr("Photos could not be compared"),
                            kPhotos.headingSize, QFont::DemiBold);
    title->setObjectName(QStringLiteral("photos.message.title"));
    column->addWidget(title, 0, Qt::AlignHCenter);
    auto* text = secondaryText(
        stopped ? tr("No photos were changed. You can scan the folder again at any time.")
                : vm.failureMessage(),
        kPhotos.messageTextWidth, true);
    text->setObjectName(QStringLiteral("photos.message.text"));
    column->addWidget(text, 0, Qt::AlignHCenter);
    if (vm.folder()) {
        auto* again = new ProminentButton(tr("Scan Again"));
        again->setObjectName(QStringLiteral("photos.message.scanAgain"));
        connect(again, &QPushButton::clicked, viewModel_.get(), &SimilarPhotosViewModel::rescan);
        column->addWidget(again, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    block->setObjectName(QStringLiteral("photos.message"));
    return block;
}

QWidget* SimilarPhotosScreen::buildResults(const SimilarPhotoScanResult& result) {
    auto* results = new QWidget;
    results->setObjectName(QStringLiteral("photos.results"));
    auto* column = new QVBoxLayout(results);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kPhotos.spacing);
    column->addWidget(buildSummary(result));
    column->addWidget(buildReviewNote());
    addGroups(column, result);
    return results;
}

QWidget* SimilarPhotosScreen::buildSummary(const SimilarPhotoScanResult& result) {
    auto* summary = new QWidget;
    auto* row = new QHBoxLayout(summary);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    auto* count = new QVBoxLayout;
    count->setSpacing(0);
    auto* number =
        textLabel(QString::number(result.groups.size()), kPhotos.summaryNumberSize, QFont::Bold);
    number->setObjectName(QStringLiteral("photos.summary.count"));
    QPalette pink = number->palette();
    pink.setColor(QPalette::WindowText, Palette::pink());
    number->setPalette(pink);
    count->addWidget(number, 0, Qt::AlignHCenter);
    auto* noun = secondaryText(groupNoun(result.groups.size()), 0, false);
    noun->setObjectName(QStringLiteral("photos.summary.noun"));
    count->addWidget(noun, 0, Qt::AlignHCenter);
    row->addLayout(count);
    row->addWidget(Divider::rule(Qt::Vertical, kPhotos.summaryDividerHeight));
    auto* chipRows = new QVBoxLayout;
    chipRows->setSpacing(6);
    chipRows->addWidget(chipRow(summaryFirstRow(result), "photos.summary.first"));
    chipRows->addWidget(chipRow(summarySecondRow(result), "photos.summary.second"));
    row->addLayout(chipRows, 1);
    const PhotoChip status = summaryStatus(result);
    auto* statusChip =
        new StatusChip({status.label, Symbol::find(status.symbol), tintOf(status.tint)});
    statusChip->setObjectName(QStringLiteral("photos.summary.status"));
    statusChip->setAccessibleName(status.label);
    row->addWidget(statusChip);
    return card(summary, Palette::pink());
}

QWidget* SimilarPhotosScreen::buildReviewNote() {
    auto* note = new QWidget;
    auto* noteRow = new QHBoxLayout(note);
    noteRow->setContentsMargins(0, 0, 0, 0);
    noteRow->setSpacing(12);
    noteRow->addWidget(new IconTile({"eye.fill", Palette::blue(), 30, 8}), 0, Qt::AlignTop);
    auto* noteTexts = new QVBoxLayout;
    noteTexts->setSpacing(2);
    noteTexts->addWidget(textLabel(tr("Review the groups before acting"), 14, QFont::DemiBold));
    noteTexts->addWidget(secondaryText(
        tr("Similarity is a visual estimate, not proof that two files are identical. Use Show in "
           "Finder to compare originals at full quality."),
        0, false));
    noteRow->addLayout(noteTexts, 1);
    return card(note, Palette::blue());
}

void SimilarPhotosScreen::addGroups(QVBoxLayout* column, const SimilarPhotoScanResult& result) {
    if (result.groups.empty()) {
        QWidget* none = nullptr;
        QVBoxLayout* inner = centredCard(none, std::nullopt, kPhotos.noGroupsHeight);
        inner->addWidget(new IconTile({"checkmark.circle.fill", Palette::green(), 44, 12}), 0,
                         Qt::AlignHCenter);
        inner->addWidget(
            textLabel(tr("No similar groups found"), kPhotos.headingSize, QFont::DemiBold), 0,
            Qt::AlignHCenter);
        inner->addWidget(secondaryText(tr("The analyzed photos did not meet Velvoro's visual "
                                          "similarity threshold."),
                                       kPhotos.messageTextWidth, true),
                         0, Qt::AlignHCenter);
        inner->addStretch(1);
        none->setObjectName(QStringLiteral("photos.noGroups"));
        column->addWidget(none);
    } else {
        auto* section = new SectionHeader(tr("Suggested groups"));
        section->setObjectName(QStringLiteral("photos.groupsHeader"));
        column->addWidget(section);
        int index = 0;
        for (const SimilarPhotoGroup& group : result.groups) {
            column->addWidget(new SimilarPhotoGroupCard(
                ++index, group, [this](const std::string& path) { viewModel_->reveal(path); }));
        }
    }
}

void SimilarPhotosScreen::refreshProgress() {
    if (!progressTitle_) return;
    const auto& progress = viewModel_->progress();
    progressTitle_->setText(progressTitle(progress));
    progressSubtitle_->setText(progressSubtitle(progress));
    auto* layout = progressChips_->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    layout->addWidget(chipRow(progressChips(progress), "photos.progress.chips"));
}

Screen* makeSimilarPhotosScreen(const ScreenContext& context) {
    WindowServices& services = context.services;
    auto finder = std::make_shared<EngineSimilarPhotoFinder>(services.makeSimilarPhotoFinder(),
                                                             services.pool(), services.mainQueue());
    return new SimilarPhotosScreen(context.host, std::make_unique<SimilarPhotosViewModel>(
                                                     services.desktop(), std::move(finder)));
}

}  // namespace sorvane::ui
