/*
 * Builds the uninstaller's files pane for one application and keeps it in step with an
 * AppFilesViewModel. It holds a header card with the icon, name, bundle text and totals, then a
 * stack that shows a scanning view, the file list with its bottom bar, or an empty state. The
 * constructor builds every part, connects each view-model signal to the method that refreshes that
 * part, then calls those methods once so the pane starts in the model's current state. The list's
 * one reveal/remove strip acts on actionRow(), which actionPath turns into the path given to the
 * view model.
 */
#include "ui/uninstaller/AppFilesPane.h"
#include "ui/design/BorderedButton.h"
#include "ui/design/BottomBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/design/ActivityIndicator.h"
#include "ui/design/CardSurface.h"
#include "ui/design/CountUpBytes.h"
#include "ui/design/EmptyStateView.h"
#include "ui/design/GlowProminentButton.h"
#include "ui/design/Palette.h"
#include "ui/design/ReduceMotion.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/uninstaller/ActionListView.h"
#include "ui/uninstaller/ApplicationIcon.h"
#include "ui/uninstaller/FileListDelegate.h"
#include "ui/uninstaller/RowButton.h"
#include "ui/uninstaller/SearchPulse.h"
#include "ui/uninstaller/UninstallerStyle.h"
#include "viewmodel/uninstaller/AppFilesPresenter.h"

namespace sorvane::ui {
namespace {

// Example: filesPart("list") gives uninstaller.files.list.
QString filesPart(const char* part) { return QStringLiteral("uninstaller.files.") + part; }

// A line that gives up width by ending in "…" (its text stays whole for assistive technology).
QLabel* label(const QString& objectName, const QFont& font, bool secondary) {
    auto* shown = new ToneLabel({}, font, secondary ? LabelTone::secondary : LabelTone::primary);
    shown->setObjectName(objectName);
    shown->setElideMode(Qt::ElideRight);
    return shown;
}

// The bottom bar's contents: Select All and Deselect All, then the Remove button at the trailing
// end. Where one line is too narrow for all three the Remove button takes a line of its own, so no
// button is ever cut.
class FilesBar final : public BottomBar {
public:
    // The three buttons are placed in the bar's layouts, which reparent them to the bar; the
    // pointers are kept for measuring and for moving Remove between lines.
    FilesBar(QWidget* selectAll, QWidget* deselectAll, QWidget* remove)
        : selectAll_(selectAll), deselectAll_(deselectAll), remove_(remove) {
        const AppFilesMetrics& m = kAppFiles;
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(m.barPaddingSide, m.barPaddingVertical, m.barPaddingSide,
                                   m.barPaddingVertical);
        layout->setSpacing(m.barSpacing);
        // The bar's smallest width is that of its wrapped form, whatever form it has now.
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        first_ = new QHBoxLayout;
        first_->setSpacing(m.barSpacing);
        first_->addWidget(selectAll);
        first_->addWidget(deselectAll);
        first_->addStretch(1);
        first_->addWidget(remove);
        // The second line holds only a stretch until arrange moves Remove there, at its trailing
        // end.
        second_ = new QHBoxLayout;
        second_->addStretch(1);
        layout->addLayout(first_);
        layout->addLayout(second_);
    }

    // The narrowest width is the wider line of the wrapped form: Select All plus Deselect All with
    // their spacing, or Remove alone. Example: 80 + 8 + 90 = 178 beats a 120-wide Remove, so the
    // minimum is 178 plus the side margins.
    QSize minimumSizeHint() const override {
        const QMargins margins = layout()->contentsMargins();
        const int buttons = selectAll_->sizeHint().width() + kAppFiles.barSpacing +
                            deselectAll_->sizeHint().width();
        return {margins.left() + margins.right() + std::max(buttons, remove_->sizeHint().width()),
                QWidget::minimumSizeHint().height()};
    }

    // Puts the Remove button on the first line when that line holds all three.
    void arrange() {
        const QMargins margins = layout()->contentsMargins();
        // Example: margins of 16 and 16, buttons of 80, 90 and 120, and spacing 8 need 32 + 290 +
        // 16 = 338, so a bar 300 wide wraps.
        const int oneLine = margins.left() + margins.right() + selectAll_->sizeHint().width() +
                            deselectAll_->sizeHint().width() + remove_->sizeHint().width() +
                            2 * kAppFiles.barSpacing;
        // A hidden Remove never wraps, and an unchanged wrap state returns early, so repeated
        // resizes do no layout work.
        const bool wrap = remove_->isVisibleTo(this) && width() < oneLine;
        if (wrap == wrapped_) return;
        wrapped_ = wrap;
        (wrap ? first_ : second_)->removeWidget(remove_);
        (wrap ? second_ : first_)->addWidget(remove_);
        updateGeometry();
        // A request made while the pane's layout is being set (this runs from a resize) is
        // dropped when that pass ends, leaving the wrapped buttons squeezed into the one-line
        // height: lay the pane out again once the pass is over.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // This runs on a later turn of the loop: invalidate drops cached sizes so that
                // activate lays the pane out with the bar's new height.
                if (QLayout* outer = parentWidget() ? parentWidget()->layout() : nullptr) {
                    outer->invalidate();
                    outer->activate();
                }
            },
            Qt::QueuedConnection);
    }

protected:
    // Every width change re-checks the wrap, so Remove moves as the pane narrows or widens.
    void resizeEvent(QResizeEvent* event) override {
        BottomBar::resizeEvent(event);
        arrange();
    }

private:
    QWidget* selectAll_;
    QWidget* deselectAll_;
    QWidget* remove_;
    QHBoxLayout* first_;
    QHBoxLayout* second_;
    bool wrapped_ = false;
};

}  // namespace

AppFilesPane::AppFilesPane(AppFilesViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("uninstaller.files"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* header = new QWidget;
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(kAppFiles.headerMarginSide, kAppFiles.headerMarginTop,
                                     kAppFiles.headerMarginSide, kAppFiles.headerMarginBottom);
    headerLayout->addWidget(makeHeader());
    layout->addWidget(header);

    content_ = new QStackedWidget;
    content_->addWidget(makeScanning());
    content_->addWidget(makeFiles());
    // The empty state is built here with the no-files title and a green checkmark; its description
    // comes from the view model.
    empty_ = new EmptyStateView(AppFilesTexts::noFilesTitle(), "checkmark.circle", QString(), {},
                                std::nullopt, Palette::green());
    empty_->setObjectName(filesPart("empty"));
    content_->addWidget(empty_);
    layout->addWidget(content_, 1);

    connect(&viewModel_, &AppFilesViewModel::headerChanged, this, &AppFilesPane::showHeader);
    connect(&viewModel_, &AppFilesViewModel::contentChanged, this, &AppFilesPane::showContent);
    connect(&viewModel_, &AppFilesViewModel::scanningTextChanged, this,
            [this] { scanningText_->setText(viewModel_.scanningText()); });
    connect(&viewModel_, &AppFilesViewModel::emptyDescriptionChanged, this,
            [this] { empty_->setDescription(viewModel_.emptyDescription()); });
    connect(&viewModel_, &AppFilesViewModel::bottomBarChanged, this, &AppFilesPane::showBottomBar);
    connect(&viewModel_, &AppFilesViewModel::enabledChanged, this,
            [this] { setEnabled(viewModel_.isEnabled()); });
    // These calls touch widgets made by every make method, so they come last and give the pane the
    // model's state before any signal fires.
    showHeader();
    showContent();
    showBottomBar();
    scanningText_->setText(viewModel_.scanningText());
    empty_->setDescription(viewModel_.emptyDescription());
    setEnabled(viewModel_.isEnabled());
}

QWidget* AppFilesPane::makeHeader() {
    const AppFilesMetrics& m = kAppFiles;
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    // The card's padding is the row's own margin: a layout places a widget that draws beyond its
    // frame (the icon's shadow) by its frame only where a margin leaves room for the overflow.
    const int padding = static_cast<int>(m.headerPadding);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->setSpacing(m.headerSpacing);
    icon_ = new ApplicationIcon(m.iconSide, m.iconHoverScale, m.iconShadow);
    icon_->setObjectName(filesPart("icon"));
    layout->addWidget(icon_);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(m.titleSpacing);
    name_ = label(filesPart("name"), systemFont(m.nameSize, QFont::Bold), false);
    bundle_ = label(filesPart("bundle"), systemFont(m.bundleSize), true);
    // The stretches above and below centre the name and bundle lines vertically beside the icon.
    titles->addStretch(1);
    titles->addWidget(name_);
    titles->addWidget(bundle_);
    titles->addStretch(1);
    layout->addLayout(titles, 1);

    // The totals sit in a widget of their own, so showHeader hides the bytes and the count
    // together.
    totals_ = new QWidget;
    auto* totals = new QVBoxLayout(totals_);
    totals->setContentsMargins(0, 0, 0, 0);
    totals->setSpacing(m.totalsSpacing);
    // Starts at zero; showHeader sets the real figure.
    bytes_ = new CountUpBytes(0);
    bytes_->setObjectName(filesPart("bytes"));
    bytes_->setFont(systemFont(m.bytesSize, QFont::Bold));
    count_ = label(filesPart("count"), systemFont(m.countSize), true);
    totals->addWidget(bytes_, 0, Qt::AlignRight);
    totals->addWidget(count_, 0, Qt::AlignRight);
    layout->addWidget(totals_);

    auto* card = new CardSurface(
        {.padding = 0, .elevation = CardElevation::standard, .tint = Palette::purple()});
    card->setContent(row);
    return card;
}

QWidget* AppFilesPane::makeScanning() {
    scanning_ = new QWidget;
    scanning_->setObjectName(filesPart("scanning"));
    auto* layout = new QVBoxLayout(scanning_);
    layout->setSpacing(kAppFiles.scanningSpacing);
    layout->addStretch(1);
    // Both the pulse and the plain indicator are built, and showEvent shows only one of them.
    pulse_ = new SearchPulse;
    spinner_ = new ActivityIndicator(ControlSize::regular);
    spinner_->setAccessibleName(AppFilesTexts::scanning());
    layout->addWidget(pulse_, 0, Qt::AlignHCenter);
    layout->addWidget(spinner_, 0, Qt::AlignHCenter);
    auto* title = label(filesPart("scanningTitle"),
                        systemFont(kAppFiles.scanningTextSize, QFont::Medium), false);
    title->setText(AppFilesTexts::scanning());
    layout->addWidget(title, 0, Qt::AlignHCenter);
    scanningText_ = label(filesPart("scanningText"), textStyleFont(TextStyle::caption), true);
    layout->addWidget(scanningText_, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return scanning_;
}

QWidget* AppFilesPane::makeFiles() {
    const AppFilesMetrics& m = kAppFiles;
    files_ = new QWidget;
    auto* layout = new QVBoxLayout(files_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    list_ = new ActionListView;
    list_->setObjectName(filesPart("list"));
    list_->setAccessibleName(AppFilesTexts::relatedFiles());
    list_->setModel(&viewModel_.rows());
    // The delegate is parented to the list, which deletes it along with itself.
    list_->setItemDelegate(new FileListDelegate(Palette::brand(), 2, list_));
    list_->setAutoFillBackground(false);
    list_->viewport()->setAutoFillBackground(false);

    auto* strip = new QWidget;
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->setSpacing(kFileRow.actionSpacing);
    IconButton* reveal =
        makeRowButton(filesPart("reveal"), "folder", AppFilesTexts::revealInFinder());
    IconButton* removeFile = makeRowButton(filesPart("removeFile"), "trash",
                                           AppFilesTexts::removeFile(), Palette::red());
    stripLayout->addWidget(reveal);
    stripLayout->addWidget(removeFile);
    // This cast relies on the FileListDelegate set just above.
    auto* delegate = static_cast<FileListDelegate*>(list_->itemDelegate());
    list_->setActionStrip(
        strip, [](const QModelIndex& row) { return !row.data(FileListRole::header).toBool(); },
        [this, delegate](const QRect& row) {
            // The strip's rectangle is the actions area of the delegate's own row geometry for the
            // list's font and direction.
            return delegate->fileRowGeometry(row, list_->font(), list_->layoutDirection()).actions;
        },
        [this](const QModelIndex& row) {
            // Names are built from the row's path, so each strip button reads as acting on that
            // file.
            const std::string path = viewModel_.rows().pathAt(row.row());
            return QStringList{revealFileLabel(path), removeFileLabel(path)};
        });
    connect(reveal, &QAbstractButton::clicked, this, [this] {
        // The path comes from actionRow at click time; with no action row it is empty and the
        // click does nothing.
        if (const std::string path = actionPath(); !path.empty()) viewModel_.revealInFinder(path);
    });
    connect(removeFile, &QAbstractButton::clicked, this, [this] {
        if (const std::string path = actionPath(); !path.empty()) {
            viewModel_.requestFileRemoval(path);
        }
    });
    // The rows line up with the header card: its margin less the rows' own padding.
    auto* listFrame = new QWidget;
    auto* listLayout = new QVBoxLayout(listFrame);
    // Example: a header margin of 20 and a row padding of 12 give an inset of 8, so row text lines
    // up with the header card.
    const int inset = m.headerMarginSide - kFileRow.rowPaddingSide;
    listLayout->setContentsMargins(inset, 0, inset, 0);
    listLayout->addWidget(list_);
    layout->addWidget(listFrame, 1);

    auto* selectAll = new BorderedButton(AppFilesTexts::selectAll(), ControlSize::small);
    selectAll->setObjectName(filesPart("selectAll"));
    auto* deselectAll = new BorderedButton(AppFilesTexts::deselectAll(), ControlSize::small);
    deselectAll->setObjectName(filesPart("deselectAll"));
    // The button starts without text; showBottomBar gives it the view model's title.
    remove_ = new GlowProminentButton(
        QString(), {Palette::red(), Palette::destructiveGradient(), false, false});
    remove_->setObjectName(filesPart("remove"));
    // bar_ keeps the FilesBar so that showBottomBar can call arrange on it.
    bar_ = new FilesBar(selectAll, deselectAll, remove_);
    connect(selectAll, &QPushButton::clicked, &viewModel_, &AppFilesViewModel::selectAll);
    connect(deselectAll, &QPushButton::clicked, &viewModel_, &AppFilesViewModel::deselectAll);
    connect(remove_, &QPushButton::clicked, &viewModel_, &AppFilesViewModel::requestBulkRemoval);
    layout->addWidget(bar_);
    return files_;
}

// Empty when no row is hovered or focused, and callers treat an empty path as nothing to act on.
std::string AppFilesPane::actionPath() const {
    const QModelIndex row = list_->actionRow();
    if (!row.isValid()) return {};
    return viewModel_.rows().pathAt(row.row());
}

// Checked on every show, so a change to reduce motion takes effect the next time the pane appears.
void AppFilesPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Under reduce motion the search shows a plain indicator instead of the pulse.
    const bool still = ReduceMotion::enabled();
    pulse_->setVisible(!still);
    spinner_->setVisible(still);
}

void AppFilesPane::showHeader() {
    const AppFilesViewModel::Header& header = viewModel_.header();
    name_->setText(header.appName);
    bundle_->setText(header.bundleIdentifier);
    icon_->setIcon(viewModel_.appIcon());
    totals_->setVisible(header.showsTotals);
    bytes_->setBytes(header.selectedBytes);
    count_->setText(header.fileCount);
}

// Each content state maps to one page of the stack, all built in the constructor.
void AppFilesPane::showContent() {
    switch (viewModel_.content()) {
        case AppFilesViewModel::Content::scanning:
            content_->setCurrentWidget(scanning_);
            break;
        case AppFilesViewModel::Content::files:
            content_->setCurrentWidget(files_);
            break;
        case AppFilesViewModel::Content::empty:
            content_->setCurrentWidget(empty_);
            break;
    }
}

// Remove's text and visibility change its width, so updateGeometry and arrange run now instead of
// waiting for a resize; arrange also unwraps when Remove is hidden.
void AppFilesPane::showBottomBar() {
    const AppFilesViewModel::BottomBar& bar = viewModel_.bottomBar();
    remove_->setText(bar.removeTitle);
    remove_->setVisible(bar.showsRemove);
    remove_->updateGeometry();
    static_cast<FilesBar*>(bar_)->arrange();
}

}  // namespace sorvane::ui
