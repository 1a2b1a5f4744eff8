/*
 * Builds the performance pane's inspection widgets from presentation structs: a row per launchd
 * item, a row per local snapshot, a collapsible card of issues, and the two list cards that hold
 * the rows. InspectionListCard turns an InspectionPresentation into rows and routes their buttons
 * back to the PerformanceViewModel through callbacks that capture an item's path or identifier.
 * Between refreshes it keeps its row widgets while the list's identities are unchanged, updating
 * snapshot rows in place through SnapshotRow::setRow, and otherwise deletes and rebuilds them all.
 * IssuesCard likewise rebuilds its entries only when the issue list differs from the last one.
 */
#include "ui/performance/InspectionCards.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "ui/design/BorderedButton.h"
#include "ui/design/DisclosureButton.h"
#include "ui/design/Divider.h"
#include "ui/design/IconButton.h"
#include "ui/design/IconTile.h"
#include "ui/design/Palette.h"
#include "ui/design/StatusChip.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/SymbolView.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/kit/Stacks.h"
#include "ui/performance/PerformanceStyle.h"

namespace sorvane::ui {
namespace {

// The label is created without a parent; it joins the widget tree when a layout installed on a
// widget takes it.
ToneLabel* text(const QString& content, const QFont& font, LabelTone tone = LabelTone::primary) {
    return new ToneLabel(content, font, tone);
}

// A line of outside text in the monospaced design (a path, an identifier), cut in the middle when
// it does not fit and drawn left to right in any window.
ToneLabel* pathLine(const QString& content, qreal size, LabelTone tone, const QString& name) {
    // Monospaced so paths and identifiers keep their character widths; middle elision keeps both
    // the start and the distinctive tail visible.
    auto* label = new ToneLabel(content, monospaced(systemFont(size)), tone);
    label->setElideMode(Qt::ElideMiddle);
    label->setTextOrder(TextOrder::leftToRight);
    label->setObjectName(name);
    return label;
}

// The footnote's block, on a faint shade of the primary colour.
class Shaded : public QWidget {
protected:
    // The fill takes the palette's label colour at the footnote opacity, so the shade follows
    // whatever label colour the palette gives.
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(
            rect(), withOpacity(SystemColors::label(palette()), kPerformance.footnoteFillOpacity));
    }
};

// "No launchd items found" and "No local snapshots reported".
QWidget* emptyRow(Symbol symbol, const QString& title, const QString& detail, const QString& name) {
    // A green symbol beside a medium-weight title over a secondary detail, padded on all sides by
    // the same amount.
    auto* box = new QWidget;
    box->setObjectName(name);
    QHBoxLayout* layout = row(kPerformance.emptySpacing, box);
    layout->setContentsMargins(kPerformance.emptyPadding, kPerformance.emptyPadding,
                               kPerformance.emptyPadding, kPerformance.emptyPadding);
    auto* icon = new SymbolView(symbol, kPerformance.emptySymbolSize, Palette::green());
    icon->setFrameWidth(kPerformance.emptySymbolFrame);
    layout->addWidget(icon);
    QVBoxLayout* texts = column(kPerformance.emptyTextSpacing);
    texts->addWidget(text(title, systemFont(kPerformance.rowTitleSize, QFont::Medium)));
    texts->addWidget(text(detail, systemFont(kPerformance.cardSubtitleSize), LabelTone::secondary));
    // Stretch 1 gives the text column all width the icon does not need.
    layout->addLayout(texts, 1);
    return box;
}

}  // namespace

// The reveal button's symbol is sized as the frame side times the symbol scale; the frame side
// itself is set further down.
StartupItemRow::StartupItemRow(const StartupItemRowPresentation& presentation,
                               std::function<void()> onReveal, QWidget* parent)
    : QWidget(parent),
      reveal_(new IconButton("folder", PerformanceTexts::revealPlist(),
                             kPerformance.revealSide * kPerformance.buttonSymbolScale)) {
    setObjectName(QStringLiteral("performance.startup.row"));
    const QColor secondary = SystemColors::secondaryLabel(palette());
    // One tint serves both the tile and the status chip, so a disabled item shows both in the
    // secondary label colour instead of the brand colour.
    const QColor tint = presentation.isDisabled ? secondary : Palette::brand();

    QHBoxLayout* layout = row(kPerformance.rowSpacing, this);
    layout->setContentsMargins(kPerformance.rowHorizontalPadding, kPerformance.rowVerticalPadding,
                               kPerformance.rowHorizontalPadding, kPerformance.rowVerticalPadding);
    // Daemons and agents get different symbols; top alignment keeps the tile beside the first text
    // line when the column grows taller.
    layout->addWidget(new IconTile({presentation.isDaemon ? Symbol("gearshape.2.fill")
                                                          : Symbol("bolt.horizontal.circle.fill"),
                                    tint, kPerformance.rowTileSize, kPerformance.rowTileCorner}),
                      0, Qt::AlignTop);

    QVBoxLayout* texts = column(kPerformance.startupColumnSpacing);
    QHBoxLayout* titleLine = row(kPerformance.rowLineSpacing);
    auto* label = text(presentation.label, systemFont(kPerformance.rowTitleSize, QFont::Medium));
    label->setObjectName(QStringLiteral("performance.startup.row.label"));
    label->setElideMode(Qt::ElideRight);
    // A job's label is a name from outside: cut at its own end in a right-to-left window too.
    label->setTextOrder(TextOrder::firstStrong);
    titleLine->addWidget(label);
    // The status chip carries the row's tint; each trigger adds one purple chip after it, in the
    // order the presentation lists them.
    titleLine->addWidget(new StatusChip({presentation.statusChip, std::nullopt, tint}));
    for (const QString& trigger : presentation.triggerChips)
        titleLine->addWidget(new StatusChip({trigger, std::nullopt, Palette::purple()}));
    // The stretch after the chips keeps them packed against the label instead of spread across the
    // line.
    titleLine->addStretch(1);
    texts->addLayout(titleLine);
    auto* program = pathLine(presentation.program, kPerformance.programSize, LabelTone::secondary,
                             QStringLiteral("performance.startup.row.program"));
    // An item whose property list does not declare its program shows the program line in orange.
    if (!presentation.declaresProgram) program->setColor(Palette::orange());
    texts->addWidget(program);
    texts->addWidget(pathLine(presentation.path, kPerformance.pathSize, LabelTone::tertiary,
                              QStringLiteral("performance.startup.row.path")));
    layout->addLayout(texts, 1);
    layout->addSpacing(kPerformance.revealGap);

    reveal_->setObjectName(QStringLiteral("performance.startup.row.reveal"));
    // Every row has the same folder button, so the path is given as its accessible description to
    // tell them apart.
    reveal_->setAccessibleDescription(presentation.path);
    reveal_->setFrameSide(kPerformance.revealSide);
    // The symbol stays dimmed until the pointer enters the row; setHovering raises it to full
    // opacity.
    reveal_->setSymbolOpacity(kPerformance.revealIdleOpacity);
    // The callback is moved into the connection and runs once per click, with the row as context
    // so the connection ends when the row is deleted.
    connect(reveal_, &QAbstractButton::clicked, this, std::move(onReveal));
    layout->addWidget(reveal_, 0, Qt::AlignTop);
}

void StartupItemRow::enterEvent(QEnterEvent*) { setHovering(true); }
void StartupItemRow::leaveEvent(QEvent*) { setHovering(false); }

void StartupItemRow::setHovering(bool hovering) {
    // The flag is read by paintEvent; update() schedules the repaint that adds or removes the
    // hover fill.
    hovering_ = hovering;
    reveal_->setSymbolOpacity(hovering ? 1.0 : kPerformance.revealIdleOpacity);
    update();
}

void StartupItemRow::paintEvent(QPaintEvent*) {
    // Without hover nothing is painted, so the row shows the card beneath it.
    if (hovering_) QPainter(this).fillRect(rect(), hoverFill(palette(), HoverStep::faint));
}

SnapshotRow::SnapshotRow(const SnapshotRowPresentation& presentation,
                         std::function<void()> onDelete, QWidget* parent)
    : QWidget(parent),
      delete_(new BorderedButton(PerformanceTexts::deleteSnapshot(), ControlSize::small)) {
    setObjectName(QStringLiteral("performance.snapshot.row"));
    // A system update snapshot gets the orange laptop tile; every other kind gets the purple clock
    // tile.
    const bool update = presentation.kind == PerformanceSnapshot::Kind::systemUpdate;
    QHBoxLayout* layout = row(kPerformance.rowSpacing, this);
    layout->setContentsMargins(kPerformance.rowHorizontalPadding, kPerformance.rowVerticalPadding,
                               kPerformance.rowHorizontalPadding, kPerformance.rowVerticalPadding);
    layout->addWidget(
        new IconTile({update ? Symbol("macbook.and.iphone") : Symbol("clock.arrow.circlepath"),
                      update ? Palette::orange() : Palette::purple(), kPerformance.rowTileSize,
                      kPerformance.rowTileCorner}),
        0, Qt::AlignTop);

    QVBoxLayout* texts = column(kPerformance.snapshotColumnSpacing);
    QHBoxLayout* titleLine = row(kPerformance.rowLineSpacing);
    auto* kind = text(presentation.kindLabel, systemFont(kPerformance.rowTitleSize, QFont::Medium));
    kind->setObjectName(QStringLiteral("performance.snapshot.row.kind"));
    titleLine->addWidget(kind);
    // The date line appears only when the presentation has one; without it the kind label stands
    // alone before the stretch.
    if (presentation.date) {
        auto* date =
            text(*presentation.date, systemFont(kPerformance.dateSize), LabelTone::secondary);
        date->setObjectName(QStringLiteral("performance.snapshot.row.date"));
        titleLine->addWidget(date);
    }
    titleLine->addStretch(1);
    texts->addLayout(titleLine);
    texts->addWidget(pathLine(presentation.identifierText, kPerformance.pathSize,
                              LabelTone::tertiary,
                              QStringLiteral("performance.snapshot.row.identifier")));
    layout->addLayout(texts, 1);

    QVBoxLayout* trailing = column(kPerformance.trailingSpacing);
    // The size column always shows the unavailable text; no size is read from the presentation.
    auto* size = text(PerformanceTexts::sizeUnavailable(),
                      systemFont(kPerformance.sizeUnavailableSize), LabelTone::secondary);
    size->setObjectName(QStringLiteral("performance.snapshot.row.size"));
    trailing->addWidget(size, 0, Qt::AlignRight);
    delete_->setObjectName(QStringLiteral("performance.snapshot.row.delete"));
    delete_->setSymbol(Symbol("trash"));
    delete_->setDestructive(true);
    // The identifier becomes the delete button's accessible description so each row's button is
    // distinguishable.
    delete_->setAccessibleDescription(presentation.identifierText);
    connect(delete_, &QPushButton::clicked, this, std::move(onDelete));
    trailing->addWidget(delete_, 0, Qt::AlignRight);
    // The trailing stretch pins the size text and button to the top of the row.
    trailing->addStretch(1);
    layout->addLayout(trailing);
    // Applies the delete button's visibility, enabled and busy state from the same setter later
    // refreshes use.
    setRow(presentation);
}

// Only the delete button follows a new presentation; kind, date and identifier keep the values
// given at construction.
void SnapshotRow::setRow(const SnapshotRowPresentation& row) {
    delete_->setVisible(row.offersDelete);
    delete_->setEnabled(row.deleteEnabled);
    delete_->setBusy(row.isDeleting);
}

// A flat, orange-tinted card whose content is the disclosure toggle stacked over the issue list.
IssuesCard::IssuesCard(QWidget* parent)
    : CardSurface({.padding = kPerformance.issuesPadding,
                   .elevation = CardElevation::flat,
                   .tint = Palette::orange()},
                  nullptr, parent),
      toggle_(new DisclosureButton(kIssuesDisclosure)),
      list_(new QWidget),
      listLayout_(column(kPerformance.issuesSpacing, list_)) {
    setObjectName(QStringLiteral("performance.issues"));
    toggle_->setObjectName(QStringLiteral("performance.issues.toggle"));
    // The warning symbol and the count in orange.
    toggle_->setSymbol(Symbol("exclamationmark.triangle.fill"));
    toggle_->setTint(Palette::orange());
    // Expanding horizontally lets the toggle span the card's full width.
    toggle_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    list_->setObjectName(QStringLiteral("performance.issues.list"));
    listLayout_->setContentsMargins(0, kPerformance.issuesTop, 0, 0);
    auto* content = new QWidget;
    QVBoxLayout* layout = column(0, content);
    layout->addWidget(toggle_);
    layout->addWidget(list_);
    // The list starts hidden and the toggled connection shows it exactly while the toggle is
    // checked.
    list_->hide();
    connect(toggle_, &QAbstractButton::toggled, list_, &QWidget::setVisible);
    setContent(content);
}

void IssuesCard::setIssues(const QString& label, const std::vector<IssuePresentation>& issues) {
    // The label is refreshed on every call, even when the issues are unchanged, and updateGeometry
    // lets layouts pick up its new width.
    toggle_->setText(label);
    toggle_->setAccessibleName(label);
    toggle_->updateGeometry();
    // An equal list returns here, keeping both the entry widgets and whether the group is
    // expanded.
    if (issues == issues_) return;
    issues_ = issues;
    // Unchecking emits toggled when the group was open, and the connection then hides the list.
    toggle_->setChecked(false);
    // takeAt(0) until null empties the layout; deleting the widget disposes of the entry, and
    // item->widget() is null for non-widget items so that delete does nothing.
    while (QLayoutItem* item = listLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const IssuePresentation& issue : issues) {
        auto* entry = new QWidget;
        QVBoxLayout* layout = column(kPerformance.issueSpacing, entry);
        layout->addWidget(
            text(issue.title, systemFont(kPerformance.issueTitleSize, QFont::Medium)));
        auto* detail =
            text(issue.detail, systemFont(kPerformance.issueDetailSize), LabelTone::secondary);
        // Details wrap to the card's width and can be selected, so a long message can be read and
        // copied.
        detail->setWrapping(true);
        detail->setSelectable(true);
        layout->addWidget(detail);
        listLayout_->addWidget(entry);
    }
}

// Zero padding because the header, rows, empty row and footnote each set their own margins.
InspectionListCard::InspectionListCard(Kind kind, PerformanceViewModel& viewModel, QWidget* parent)
    : CardSurface({.padding = 0, .elevation = CardElevation::standard}, nullptr, parent),
      kind_(kind),
      viewModel_(viewModel),
      count_(nullptr),
      empty_(nullptr),
      footnote_(nullptr),
      rowsBox_(new QWidget),
      rowsLayout_(column(0, rowsBox_)) {
    const bool startup = kind == Kind::startupItems;
    const QString name =
        startup ? QStringLiteral("performance.startup") : QStringLiteral("performance.snapshots");
    setObjectName(name);
    const QColor tint = startup ? Palette::brand() : Palette::purple();

    auto* header = new QWidget;
    QHBoxLayout* headerLayout = row(kPerformance.cardHeaderSpacing, header);
    const int pad = kPerformance.cardHeaderPadding;
    headerLayout->setContentsMargins(pad, pad, pad, pad);
    headerLayout->addWidget(
        new IconTile({startup ? Symbol("switch.2") : Symbol("clock.arrow.circlepath"), tint,
                      kPerformance.cardTileSize, kPerformance.cardTileCorner}));
    QVBoxLayout* titles = column(kPerformance.cardTitleSpacing);
    const InspectionCardTexts texts = startup ? startupCardTexts() : snapshotCardTexts();
    titles->addWidget(text(texts.title, systemFont(kPerformance.cardTitleSize, QFont::DemiBold)));
    auto* subtitle =
        text(texts.subtitle, systemFont(kPerformance.cardSubtitleSize), LabelTone::secondary);
    subtitle->setWrapping(true);
    titles->addWidget(subtitle);
    headerLayout->addLayout(titles, 1);
    // The chip starts with empty text; setInspection fills it in and keeps this tint.
    count_ = new StatusChip({QString(), std::nullopt, tint});
    count_->setObjectName(name + QStringLiteral(".count"));
    headerLayout->addWidget(count_);
    auto* settings = new BorderedButton(texts.settingsButton, ControlSize::small);
    settings->setObjectName(name + QStringLiteral(".settings"));
    // The captured kind decides, at click time, which system settings the view model opens.
    connect(settings, &QPushButton::clicked, this, [this] {
        if (kind_ == Kind::startupItems) {
            viewModel_.openLoginItemsSettings();
        } else {
            viewModel_.openTimeMachineSettings();
        }
    });
    headerLayout->addWidget(settings);

    empty_ =
        emptyRow(startup ? Symbol("checkmark.circle.fill") : Symbol("clock.badge.checkmark.fill"),
                 texts.emptyTitle, texts.emptyDetail, name + QStringLiteral(".empty"));

    auto* content = new QWidget;
    QVBoxLayout* layout = column(0, content);
    layout->addWidget(header);
    layout->addWidget(new Divider);
    layout->addWidget(rowsBox_);
    layout->addWidget(empty_);
    // Only the snapshots card gets a footnote; for startup items footnote_ stays null, which
    // setInspection checks before touching it.
    if (!startup) {
        footnote_ = new Shaded;
        footnote_->setObjectName(name + QStringLiteral(".footnote"));
        QHBoxLayout* note = row(kPerformance.footnoteSpacing, footnote_);
        note->setContentsMargins(kPerformance.footnoteHorizontal, kPerformance.footnoteVertical,
                                 kPerformance.footnoteHorizontal, kPerformance.footnoteVertical);
        note->addWidget(new SymbolView("info.circle", kPerformance.footnoteSize));
        note->addWidget(text(PerformanceTexts::snapshotSizesNote(),
                             systemFont(kPerformance.footnoteSize), LabelTone::secondary));
        // Left alignment gives the shaded block its own preferred width instead of the card's full
        // width.
        layout->addWidget(footnote_, 0, Qt::AlignLeft);
    }
    setContent(content);
}

void InspectionListCard::setInspection(const InspectionPresentation& inspection) {
    const bool startup = kind_ == Kind::startupItems;
    // The row count comes from the item vector, while the chip shows the view model's ready-made
    // count text.
    const size_t count = startup ? inspection.startupItems.size() : inspection.snapshots.size();
    count_->setSpec({startup ? inspection.startupCount : inspection.snapshotCount, std::nullopt,
                     count_->spec().tint});
    // Exactly one of the empty row and the rows box is visible; the footnote follows the rows.
    empty_->setVisible(count == 0);
    rowsBox_->setVisible(count > 0);
    if (footnote_) footnote_->setVisible(count > 0);

    // A row's identity is its item's source path for startup items and its identifier for
    // snapshots, kept in list order.
    std::vector<std::string> ids;
    for (size_t i = 0; i < count; ++i) {
        ids.push_back(startup ? inspection.startupItems[i].sourcePath
                              : inspection.snapshots[i].identifier);
    }
    // Startup rows have no setter, so they are kept only when every presentation is equal;
    // snapshot rows need only equal identities, since setRow refreshes them. For example, when one
    // snapshot's deletion starts, its isDeleting turns true while the identifiers stay the same,
    // so its button starts spinning without a rebuild.
    if (ids == ids_ && (!startup || startupRows_ == inspection.startupItems)) {
        if (!startup) {
            for (size_t i = 0; i < count; ++i) snapshotRows_[i]->setRow(inspection.snapshots[i]);
        }
        return;
    }
    // A rebuild deletes every row and divider before adding the new ones.
    while (QLayoutItem* item = rowsLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The stored snapshot pointers refer to widgets just deleted, so they are dropped before new
    // rows are recorded.
    snapshotRows_.clear();
    for (size_t i = 0; i < count; ++i) {
        // Dividers go between rows only: three rows give three rows and two dividers, five layout
        // items.
        if (i > 0)
            rowsLayout_->addWidget(new Divider(Qt::Horizontal, kPerformance.rowDividerInset));
        if (startup) {
            // The path is copied into the callback so it does not depend on the presentation that
            // setInspection received.
            const std::string path = inspection.startupItems[i].sourcePath;
            rowsLayout_->addWidget(new StartupItemRow(inspection.startupItems[i], [this, path] {
                viewModel_.revealInFileManager(path);
            }));
        } else {
            const std::string id = inspection.snapshots[i].identifier;
            auto* row = new SnapshotRow(inspection.snapshots[i],
                                        [this, id] { viewModel_.requestSnapshotDeletion(id); });
            snapshotRows_.push_back(row);
            rowsLayout_->addWidget(row);
        }
    }
    // These identities, and for startup items the full presentations, are what the next call
    // compares against.
    ids_ = std::move(ids);
    if (startup) startupRows_ = inspection.startupItems;
}

}  // namespace sorvane::ui
