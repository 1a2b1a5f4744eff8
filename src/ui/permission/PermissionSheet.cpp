/*
 * Builds the permission sheet: a header with a state badge and titles, a body that switches
 * between a guide and a granted message, and a footer with Skip and Retry, where every button
 * forwards to the PermissionSheetViewModel. showSheet reads the view model's presentation at
 * construction and on each sheetChanged, and compares it with the last one kept in shown_, so the
 * guide or granted part, the advanced help and the blocked-path list are only changed or animated
 * when their own fields differ. showEvent plays an entrance once, the first time the program shows
 * the sheet.
 */
#include "ui/permission/PermissionSheet.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/design/DisclosureButton.h"
#include "ui/design/Divider.h"
#include "ui/design/LinkButton.h"
#include "ui/design/Palette.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/ReduceMotion.h"
#include "ui/design/Shapes.h"
#include "ui/design/SuccessMedal.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Transition.h"
#include "ui/design/Typography.h"
#include "ui/permission/AppBundleDragHandle.h"
#include "ui/permission/PermissionSheetParts.h"
#include "ui/permission/PermissionStyle.h"

namespace sorvane::ui {
namespace {

// A wrapping label of the sheet.
QLabel* sheetLabel(const QString& text, qreal size, QFont::Weight weight = QFont::Normal,
                   bool secondary = false) {
    // secondary picks the secondary tone; word wrap lets the fixed-width sheet grow taller instead
    // of clipping long text.
    QLabel* label =
        textLabel(text, size, weight, secondary ? LabelTone::secondary : LabelTone::primary);
    label->setWordWrap(true);
    return label;
}

// The numbered steps' faint blue panel.
class StepsPanel final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Fills the whole widget with a rounded rectangle of the faint blue fill role, which
        // follows the widget's palette.
        painter.fillPath(roundedRect(QRectF(rect()), kPermissionSheet.stepsCorner),
                         tinted(Palette::blue(), FillRole::faint, palette()));
    }
};

// Lays the steps out in equal-stretch columns inside the blue panel, each with its number, title
// and detail.
QWidget* stepsStrip() {
    auto* panel = new StepsPanel;
    panel->setObjectName(QStringLiteral("permission.sheet.steps"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(kPermissionSheet.stepsPadding, kPermissionSheet.stepsPadding,
                            kPermissionSheet.stepsPadding, kPermissionSheet.stepsPadding);
    row->setSpacing(kPermissionSheet.stepsPadding);
    // first skips the divider before the first column, so n steps get n - 1 dividers.
    bool first = true;
    for (const PermissionStep& step : permissionSteps()) {
        if (!first) row->addWidget(new Divider(Qt::Vertical));
        first = false;
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        column->addWidget(new StepNumber(step.number));
        column->addWidget(sheetLabel(step.title, kPermissionSheet.stepTitleSize, QFont::DemiBold));
        // The height cap on the next lines is twice the label font's line spacing, so a longer
        // detail is cut off rather than making the strip taller.
        QLabel* detail =
            sheetLabel(step.detail, kPermissionSheet.stepDetailSize, QFont::Normal, true);
        // At most two lines.
        detail->setMaximumHeight(2 * detail->fontMetrics().lineSpacing());
        column->addWidget(detail);
        // The stretch at the bottom keeps columns top-aligned when their texts differ in height.
        column->addStretch(1);
        row->addLayout(column, 1);
    }
    return panel;
}

// Side margins are always the sheet padding; only the top and bottom come from the caller.
QWidget* padded(QLayout* content, int top, int bottom) {
    auto* box = new QWidget;
    content->setContentsMargins(kPermissionSheet.padding, top, kPermissionSheet.padding, bottom);
    box->setLayout(content);
    return box;
}

}  // namespace

// applicationPath is passed on only to the drag handle in the action row.
PermissionSheet::PermissionSheet(PermissionSheetViewModel& viewModel, std::string applicationPath,
                                 QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("permission.sheet"));
    setFixedWidth(kPermissionSheet.width);
    setAutoFillBackground(true);

    // Every part is built before showSheet runs at the end, because it reaches headline_,
    // advanced_, blocked_ and the other members without null checks.
    header_ = buildHeader();
    auto* bodyColumn = new QVBoxLayout;
    bodyColumn->setSpacing(0);
    bodyColumn->addWidget(buildGuide(std::move(applicationPath)));
    bodyColumn->addWidget(buildGranted());
    QWidget* body =
        padded(bodyColumn, kPermissionSheet.sectionSpacing, kPermissionSheet.sectionSpacing);
    QWidget* footer = buildFooter();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header_);
    layout->addWidget(new Divider(Qt::Horizontal));
    layout->addWidget(body);
    layout->addWidget(new Divider(Qt::Horizontal));
    layout->addWidget(footer);

    // The first call has no shown_ yet, so every part is set and, since the sheet is not visible
    // during construction, nothing animates.
    showSheet();
    connect(&viewModel_, &PermissionSheetViewModel::sheetChanged, this,
            &PermissionSheet::showSheet);
}

QWidget* PermissionSheet::buildHeader() {
    badge_ = new StateBadge;
    badge_->setObjectName(QStringLiteral("permission.sheet.badge"));
    headline_ = sheetLabel({}, kPermissionSheet.headlineSize, QFont::Bold);
    headline_->setObjectName(QStringLiteral("permission.sheet.headline"));
    subtitle_ = sheetLabel({}, kPermissionSheet.subtitleSize, QFont::Normal, true);
    subtitle_->setObjectName(QStringLiteral("permission.sheet.subtitle"));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(headline_);
    titles->addWidget(subtitle_);
    auto* headerRow = new QHBoxLayout;
    headerRow->setSpacing(kPermissionSheet.headerSpacing);
    headerRow->addWidget(badge_, 0, Qt::AlignVCenter);
    headerRow->addLayout(titles, 1);
    return padded(headerRow, kPermissionSheet.padding, kPermissionSheet.sectionSpacing);
}

// buildAdvancedHelp and buildBlockedItems return nothing but set advanced_ and blocked_, so they
// must run before those members are added to the column below.
QWidget* PermissionSheet::buildGuide(std::string applicationPath) {
    QLayout* actionRow = buildActionRow(std::move(applicationPath));
    QLayout* status = buildWatchingLine();
    buildAdvancedHelp();
    buildBlockedItems();
    guide_ = new QWidget;
    guide_->setObjectName(QStringLiteral("permission.sheet.guide"));
    auto* guideColumn = new QVBoxLayout(guide_);
    guideColumn->setContentsMargins(0, 0, 0, 0);
    guideColumn->setSpacing(kPermissionSheet.sectionSpacing);
    guideColumn->addLayout(actionRow);
    guideColumn->addWidget(stepsStrip());
    guideColumn->addLayout(status);
    guideColumn->addWidget(advanced_);
    guideColumn->addWidget(blocked_);
    return guide_;
}

QLayout* PermissionSheet::buildActionRow(std::string applicationPath) {
    // The tile, a divider and the main button with its hint.
    openSettings_ = new ProminentButton(PermissionSheetText::openSettings());
    openSettings_->setObjectName(QStringLiteral("permission.sheet.openSettings"));
    openSettings_->setSymbol(Symbol("gear"));
    openSettings_->setLarge(true);
    openSettings_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    openSettings_->setDefault(true);
    connect(openSettings_, &QPushButton::clicked, this,
            [this] { viewModel_.openSettingsAndRevealApp(); });
    QLabel* hint = sheetLabel(PermissionSheetText::openSettingsHint(), kPermissionSheet.hintSize,
                              QFont::Normal, true);
    hint->setAlignment(Qt::AlignCenter);
    auto* action = new QVBoxLayout;
    action->setSpacing(8);
    action->addStretch(1);
    action->addWidget(openSettings_);
    action->addWidget(hint);
    action->addStretch(1);
    auto* divider = new Divider(Qt::Vertical);
    divider->setMaximumHeight(kPermissionSheet.dividerMaxHeight);
    auto* actionRow = new QHBoxLayout;
    actionRow->setSpacing(kPermissionSheet.rowSpacing);
    actionRow->addWidget(new AppBundleDragHandle(std::move(applicationPath)), 0, Qt::AlignVCenter);
    actionRow->addWidget(divider);
    actionRow->addLayout(action, 1);
    return actionRow;
}

QLayout* PermissionSheet::buildWatchingLine() {
    helpToggle_ = new LinkButton({});
    helpToggle_->setObjectName(QStringLiteral("permission.sheet.helpToggle"));
    connect(helpToggle_, &QPushButton::clicked, this, [this] { viewModel_.toggleAdvancedHelp(); });
    auto* status = new QHBoxLayout;
    status->setSpacing(8);
    status->addWidget(new PulsingDot, 0, Qt::AlignVCenter);
    // The line takes the room the link leaves; a translation longer than that wraps.
    QLabel* watching = sheetLabel(PermissionSheetText::watching(), kPermissionSheet.statusSize,
                                  QFont::Normal, true);
    status->addWidget(watching, 1);
    status->addWidget(helpToggle_);
    return status;
}

void PermissionSheet::buildAdvancedHelp() {
    advanced_ = new QWidget;
    advanced_->setObjectName(QStringLiteral("permission.sheet.advanced"));
    // Entries 0 and 1 are read directly: the first feeds the reveal tile, the second the reset
    // tile.
    const auto tiles = advancedHelpTiles();
    auto* reveal = new HelpTile("folder.badge.gearshape", tiles[0].title, tiles[0].subtitle);
    reveal->setObjectName(QStringLiteral("permission.sheet.revealApp"));
    connect(reveal, &QAbstractButton::clicked, this, [this] { viewModel_.revealApp(); });
    auto* reset = new HelpTile("arrow.clockwise.circle", tiles[1].title, tiles[1].subtitle);
    reset->setObjectName(QStringLiteral("permission.sheet.resetApp"));
    connect(reset, &QAbstractButton::clicked, this, [this] { viewModel_.resetAndReprompt(); });
    auto* tileRow = new QHBoxLayout;
    tileRow->setSpacing(10);
    tileRow->addWidget(reveal, 1);
    tileRow->addWidget(reset, 1);
    auto* advancedColumn = new QVBoxLayout(advanced_);
    advancedColumn->setContentsMargins(0, 0, 0, 0);
    advancedColumn->setSpacing(8);
    advancedColumn->addWidget(sheetLabel(PermissionSheetText::advancedCaption(),
                                         kPermissionSheet.captionSize, QFont::Normal, true));
    advancedColumn->addLayout(tileRow);
    // Hidden until showSheet sees showAdvanced set.
    advanced_->hide();
}

void PermissionSheet::buildBlockedItems() {
    blocked_ = new QWidget;
    blockedLabel_ = new DisclosureButton;
    blockedLabel_->setObjectName(QStringLiteral("permission.sheet.blockedPaths"));
    auto* blockedColumn = new QVBoxLayout(blocked_);
    blockedColumn->setContentsMargins(0, 0, 0, 0);
    blockedColumn->setSpacing(6);
    blockedColumn->addWidget(blockedLabel_, 0, Qt::AlignLeft);
    // The list is null before the first path list is built and when there are no blocked paths,
    // hence the check; updateGeometry lets the sheet's height follow the opening or closing.
    connect(blockedLabel_, &QAbstractButton::toggled, this, [this](bool open) {
        if (blockedList_) blockedList_->setVisible(open);
        updateGeometry();
    });
}

QWidget* PermissionSheet::buildGranted() {
    granted_ = new QWidget;
    granted_->setObjectName(QStringLiteral("permission.sheet.granted"));
    auto* grantedColumn = new QVBoxLayout(granted_);
    grantedColumn->setContentsMargins(0, kPermissionSheet.sectionSpacing, 0,
                                      kPermissionSheet.sectionSpacing);
    grantedColumn->setSpacing(8);
    grantedColumn->addWidget(new SuccessMedal(Palette::green(), kPermissionSheet.medalSize), 0,
                             Qt::AlignHCenter);
    QLabel* grantedTitle = sheetLabel(PermissionSheetText::grantedTitle(),
                                      kPermissionSheet.grantedTitleSize, QFont::DemiBold);
    grantedTitle->setAlignment(Qt::AlignCenter);
    grantedColumn->addWidget(grantedTitle);
    QLabel* grantedDetail = sheetLabel(PermissionSheetText::grantedDetail(),
                                       kPermissionSheet.grantedDetailSize, QFont::Normal, true);
    grantedDetail->setAlignment(Qt::AlignCenter);
    grantedColumn->addWidget(grantedDetail);
    // Hidden at first; showSheet chooses between it and the guide.
    granted_->hide();
    return granted_;
}

QWidget* PermissionSheet::buildFooter() {
    auto* skip = new LinkButton(PermissionSheetText::skip(), LinkButton::Tone::secondary);
    skip->setObjectName(QStringLiteral("permission.sheet.skip"));
    connect(skip, &QPushButton::clicked, this, [this] { viewModel_.skip(); });
    retry_ = new ProminentButton(PermissionSheetText::retry());
    retry_->setObjectName(QStringLiteral("permission.sheet.retry"));
    // Not auto-default, leaving openSettings_ as the sheet's only default button.
    retry_->setAutoDefault(false);
    connect(retry_, &QPushButton::clicked, this, [this] { viewModel_.confirmGrantAndRetry(); });
    auto* footerRow = new QHBoxLayout;
    footerRow->addWidget(skip);
    footerRow->addStretch(1);
    footerRow->addWidget(retry_);
    return padded(footerRow, 12, 14);
}

// heightForWidth runs over the whole layout, so the wrapped texts and any open path list all count
// toward the height.
QSize PermissionSheet::sizeHint() const {
    // The width is fixed; the wrapped texts decide the height at that width.
    return {kPermissionSheet.width, layout()->heightForWidth(kPermissionSheet.width)};
}

void PermissionSheet::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimised window;
    // entered_ keeps the entrance to the first show the program asks for.
    if (entered_ || event->spontaneous()) return;
    entered_ = true;
    // entered_ is set before the reduced-motion check, so a later show with motion allowed does
    // not play the entrance after all.
    if (ReduceMotion::enabled()) return;
    const Timing timing = Timing::easeOut(kPermissionSheet.entranceDuration);
    EnterTransition::play(header_, {0, QPointF(0, -kPermissionSheet.entranceOffset), 1}, timing);
    // The guide fades in only when it is showing; in the granted state only the header slides in.
    if (guide_->isVisibleTo(this)) EnterTransition::play(guide_, {0, {}, 1}, timing);
}

void PermissionSheet::showSheet() {
    const PermissionSheetPresentation& sheet = viewModel_.sheet();
    // Animates only while the sheet is on screen; updates during construction or while hidden
    // apply at once.
    const bool motion = !ReduceMotion::enabled() && isVisible();
    headline_->setText(sheet.headline);
    subtitle_->setText(sheet.subtitle);
    badge_->setGranted(sheet.granted);
    helpToggle_->setText(sheet.helpToggle);
    // The toggle's text, and so its width, changes with the state, so its size hint is refreshed.
    helpToggle_->updateGeometry();
    // Retry is hidden once access is granted, leaving only Skip in the footer.
    retry_->setVisible(!sheet.granted);

    // shown_ is empty on the first call, so both parts are set then; afterwards only a change of
    // granted swaps them.
    if (!shown_ || shown_->granted != sheet.granted) {
        guide_->setVisible(!sheet.granted);
        granted_->setVisible(sheet.granted);
        // Also needs a previous presentation, so the very first state never animates even if the
        // sheet is already on screen.
        if (motion && shown_) {
            if (sheet.granted) {
                EnterTransition::play(granted_, {0, {}, kPermissionSheet.grantedStartScale},
                                      Timing::springy(kPermissionSheet.stateSpring));
            } else {
                EnterTransition::play(guide_, {0, {}, 1},
                                      Timing::springy(kPermissionSheet.stateSpring));
            }
        }
    }
    if (!shown_ || shown_->showAdvanced != sheet.showAdvanced) {
        const Timing timing = Timing::easeInOut(kPermissionSheet.helpDuration);
        // The starting offset is minus the panel's own height, so it moves in from above its
        // resting place as it fades in.
        const QPointF above(0, -advanced_->sizeHint().height());
        if (sheet.showAdvanced) {
            advanced_->show();
            if (motion) EnterTransition::play(advanced_, {0, above, 1}, timing);
        } else if (advanced_->isVisible() && motion) {
            playExit(advanced_, {0, above, 1}, timing);
        } else {
            // Without motion, or when the panel is not visible, it is hidden straight away.
            advanced_->hide();
        }
    }
    // The whole optional is compared, so a change of label, lines or more line rebuilds the list,
    // and so does a change between present and absent.
    if (!shown_ || shown_->blockedPaths != sheet.blockedPaths) showBlockedPaths(sheet.blockedPaths);
    // Kept as a copy, the baseline for the next call's comparisons.
    shown_ = sheet;
    // The height follows the content.
    updateGeometry();
}

void PermissionSheet::showBlockedPaths(const std::optional<BlockedPathsPresentation>& blocked) {
    blocked_->setVisible(blocked.has_value());
    // The old list is deleted on every rebuild, also when the paths become absent; deleting a
    // widget takes it out of its layout.
    delete blockedList_;
    blockedList_ = nullptr;
    if (!blocked) return;
    blockedLabel_->setText(blocked->label);
    blockedLabel_->updateGeometry();
    blockedList_ = new QWidget;
    blockedList_->setObjectName(QStringLiteral("permission.sheet.blockedPaths.list"));
    auto* lines = new QVBoxLayout(blockedList_);
    lines->setContentsMargins(kPermissionSheet.padding, 0, 0, 0);
    lines->setSpacing(2);
    // The system fixed-width font, at the point size that pathSize gives the sheet's normal font.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(systemFont(kPermissionSheet.pathSize).pointSizeF());
    for (const QString& path : blocked->lines) {
        auto* line = new ToneLabel(LabelTone::primary, path);
        // Long paths lose their middle and keep both ends; left-to-right order keeps the
        // separators in place in a right-to-left layout.
        line->setElideMode(Qt::ElideMiddle);
        line->setTextOrder(TextOrder::leftToRight);
        line->setFont(mono);
        lines->addWidget(line);
    }
    // moreLine, when present, follows the listed paths in the secondary tone.
    if (blocked->moreLine) {
        QLabel* more =
            sheetLabel(*blocked->moreLine, kPermissionSheet.pathSize, QFont::Normal, true);
        lines->addWidget(more);
    }
    // The new list takes the disclosure's current checked state, so a rebuild keeps it open or
    // closed as the person left it.
    blockedList_->setVisible(blockedLabel_->isChecked());
    // Appended to blocked_'s column, below the disclosure label.
    blocked_->layout()->addWidget(blockedList_);
}

}  // namespace sorvane::ui
