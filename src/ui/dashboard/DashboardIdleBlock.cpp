/*
 * Builds the dashboard's idle page: a row with the hero card and the disk card, a tools header and
 * an adaptive grid of tool cards. HeroRowLayout shares the row's width between the two cards and
 * makes the row as high as the taller card needs at that width. DiskCard draws the disk-usage
 * donut and a legend from the view model's disk presentation, rebuilding legend rows only when
 * their set of ids changes. Hover travels both ways through the view model: a legend row's enter
 * and leave set or clear the hovered segment, and hoveredSegmentChanged then highlights the
 * donut's slice and sets every row's opacity. LegendRow switches between one and two lines by the
 * legend's widest row, so every row uses the same arrangement.
 */
#include "ui/dashboard/DashboardIdleBlock.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>
#include <climits>
#include <cmath>

#include "ui/dashboard/DashboardSectionHeader.h"
#include "ui/dashboard/DashboardStyle.h"
#include "ui/dashboard/DashboardTint.h"
#include "ui/dashboard/DashboardToolCard.h"
#include "ui/design/AdaptiveGridLayout.h"
#include "ui/design/CardSurface.h"
#include "ui/design/IconButton.h"
#include "ui/design/IconTile.h"
#include "ui/design/Mirroring.h"
#include "ui/design/Palette.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/StorageDonut.h"
#include "ui/design/SymbolView.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {
namespace {

// The hero card and the disk card side by side: the disk card takes its share of the width within
// its limits, the hero card the rest; both as high as the row, which is its fixed height unless a
// card needs more at this width (a narrow window wraps the hero's text onto more lines).
class HeroRowLayout final : public QLayout {
public:
    HeroRowLayout() {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(kDashboardIdle.rowSpacing);
    }
    // The layout owns its items; removing them with takeAt passes ownership to the caller.
    ~HeroRowLayout() override {
        while (!items_.isEmpty()) delete items_.takeFirst();
    }
    void addItem(QLayoutItem* item) override { items_.append(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    // QList::value gives a null pointer for an index out of range, which is how Qt's layout code
    // finds the end of the items.
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override {
        // Returning null for a bad index lets callers that take items until null stop cleanly.
        return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
    }
    // No width of its own: the row takes whatever width the page column gives it.
    QSize sizeHint() const override { return {0, kDashboardIdle.rowHeight}; }
    // Only as high as its cards need: extra height of the page stays below the content.
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    // The fixed row height is the floor; heightForWidth may raise it.
    QSize minimumSize() const override { return {0, kDashboardIdle.rowHeight}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        // The first item is measured at the hero's width and any other at the disk's width; the
        // result is the largest of their needs and the fixed height. For example, with a row
        // height of 240 and a hero needing 280 at a narrow width, the row becomes 280 high.
        const HeroRowWidths widths = heroRowWidths(width);
        int height = kDashboardIdle.rowHeight;
        for (qsizetype i = 0; i < items_.size(); ++i) {
            const int itemWidth = static_cast<int>(i == 0 ? widths.hero : widths.disk);
            if (items_[i]->hasHeightForWidth()) {
                height = std::max(height, items_[i]->heightForWidth(itemWidth));
            }
        }
        return height;
    }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        // Anything other than exactly the hero and the disk card is left unplaced.
        if (items_.size() != 2) return;
        const HeroRowWidths widths = heroRowWidths(rect.width());
        // Widths are rounded once and used for both the placement and the size, so each card gets
        // the same integer width the split computed.
        const int hero = static_cast<int>(std::round(widths.hero));
        // Right to left, the hero leads from the right.
        const Qt::LayoutDirection direction =
            parentWidget() ? parentWidget()->layoutDirection() : QGuiApplication::layoutDirection();
        items_[0]->setGeometry(QStyle::visualRect(
            direction, rect, QRect(rect.left(), rect.top(), hero, rect.height())));
        // QRect::right() is left + width − 1, so the + 1 lands the disk card flush with the right
        // edge. For example, a row from 0 of width 800 with a 300 disk card puts it at x = 500;
        // visualRect then mirrors both rectangles for right-to-left.
        items_[1]->setGeometry(QStyle::visualRect(
            direction, rect,
            QRect(rect.right() + 1 - static_cast<int>(std::round(widths.disk)), rect.top(),
                  static_cast<int>(std::round(widths.disk)), rect.height())));
    }

private:
    QList<QLayoutItem*> items_;
};

// The hero card around `scan`, its "Scan this Mac" button.
QWidget* heroCard(QAbstractButton* scan) {
    // The scan button comes from the caller, which keeps a pointer to it and connects it; this
    // function only places it.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kDashboardIdle.heroSpacing);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(new IconTile({.systemName = "sparkles",
                                 .tint = Palette::brand(),
                                 .size = kDashboardIdle.heroTileSize,
                                 .corner = kDashboardIdle.heroTileCorner,
                                 .vivid = true}));
    top->addStretch(1);
    // The list of areas sits at the trailing end of the top line, opposite the tile, with the
    // stretch between them.
    auto* areas = new ToneLabel(scanAreasText(),
                                systemFont(kDashboardIdle.areasSize, kDashboardIdle.areasWeight),
                                LabelTone::secondary);
    areas->setObjectName(QStringLiteral("dashboard.hero.areas"));
    top->addWidget(areas, 0, Qt::AlignVCenter);
    layout->addLayout(top);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(kDashboardIdle.heroTextSpacing);
    auto* title = new ToneLabel(
        DashboardTexts::heroTitle(),
        tracked(systemFont(kDashboardIdle.heroTitleSize, kDashboardIdle.heroTitleWeight),
                kDashboardIdle.heroTitleTracking));
    title->setWordWrap(true);
    texts->addWidget(title);
    auto* body = new ToneLabel(DashboardTexts::heroBody(), systemFont(kDashboardIdle.heroBodySize),
                               LabelTone::secondary);
    body->setWordWrap(true);
    texts->addWidget(body);
    layout->addLayout(texts);
    // The stretch sits between the texts and the actions, pushing the button to the bottom of a
    // card the row has made taller.
    layout->addStretch(1);

    auto* actions = new QHBoxLayout;
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(kDashboardIdle.heroActionSpacing);
    actions->addWidget(scan);
    auto* privacy = new QHBoxLayout;
    privacy->setSpacing(kDashboardIdle.privacySymbolSpacing);
    privacy->addWidget(
        new SymbolView("lock", kDashboardIdle.privacySize, LabelTone::secondary, QFont::DemiBold));
    auto* note = new ToneLabel(DashboardTexts::localAndPrivate(),
                               systemFont(kDashboardIdle.privacySize, kDashboardIdle.privacyWeight),
                               LabelTone::secondary);
    // Where the card is narrow, the note takes a second line: the button keeps its whole title.
    note->setWrapping(true);
    privacy->addWidget(note, 1);
    actions->addLayout(privacy);
    actions->addStretch(1);
    layout->addLayout(actions);

    auto* card = new CardSurface({.padding = kDashboardIdle.heroPadding,
                                  .elevation = CardElevation::standard,
                                  .tint = Palette::brand()},
                                 content);
    card->setObjectName(QStringLiteral("dashboard.hero"));
    return card;
}

// One legend row: a dot, the slice's name and its size on one line, or, where the legend's widest
// such line does not fit, the size on a second line under the name (all rows alike). The pointer
// over it highlights its slice. To assistive technology it reads as the slice's name with the size
// as its description.
class LegendRow final : public QWidget {
public:
    LegendRow(const DiskSegment& row, std::function<void(bool)> hovered)
        : hovered_(std::move(hovered)) {
        // The segment's id completes the object name, so each row can be found by the slice it
        // stands for.
        setObjectName(QStringLiteral("dashboard.disk.legend.") + row.id);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // A new row starts fully opaque; showHover sets its real opacity.
        setRow(row, 1);
    }
    void setRow(const DiskSegment& row, double opacity) {
        row_ = row;
        opacity_ = opacity;
        // The accessible name and description are refreshed with the row, so assistive technology
        // hears the current figures.
        setAccessibleName(row.label);
        setAccessibleDescription(row.display);
        // A new label or size changes the row's width and height, so the layout must ask again.
        updateGeometry();
        update();
    }
    double opacity() const { return opacity_; }
    // The width this row needs on one line.
    qreal oneLineWidth() const {
        // Dot, gap, name, gap and size, each measured in the font it is drawn with.
        return kDashboardIdle.legendDot + kDashboardIdle.legendRowSpacing +
               QFontMetricsF(labelFont()).horizontalAdvance(row_.label) +
               kDashboardIdle.legendRowSpacing +
               QFontMetricsF(valueFont()).horizontalAdvance(row_.display);
    }
    // The width the widest row of the legend needs on one line.
    void setLegendLineWidth(qreal width) {
        // Set by the card after all rows are updated, to the widest oneLineWidth among them.
        legendLineWidth_ = width;
        updateGeometry();
        update();
    }
    // Whether the name and the size share a line at `width`.
    bool fitsOneLine(int width) const {
        // Using the larger of this row's width and the legend's widest makes every row in the
        // legend break to two lines at the same width.
        return std::max(oneLineWidth(), legendLineWidth_) <= width;
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        const int line = QFontMetrics(valueFont()).height();
        // One line is the value font's height; both lines use that height, since the name and size
        // share a size.
        return fitsOneLine(width) ? line : 2 * line;
    }
    QSize sizeHint() const override {
        // An unlimited width always fits on one line, so the preferred height is one line.
        return {static_cast<int>(std::ceil(oneLineWidth())), heightForWidth(INT_MAX)};
    }
    QSize minimumSizeHint() const override {
        // The two-line arrangement needs only the wider of the name and the size after the dot and
        // gap, which is the least width the row can be given.
        const qreal text = std::max(QFontMetricsF(labelFont()).horizontalAdvance(row_.label),
                                    QFontMetricsF(valueFont()).horizontalAdvance(row_.display));
        // At width zero the row cannot fit on one line whenever its one-line width is above zero,
        // so the minimum height is two lines.
        return {static_cast<int>(
                    std::ceil(kDashboardIdle.legendDot + kDashboardIdle.legendRowSpacing + text)),
                heightForWidth(0)};
    }

protected:
    // Entering and leaving only report to the card's callback; the new opacity comes back through
    // setRow.
    void enterEvent(QEnterEvent*) override { hovered_(true); }
    void leaveEvent(QEvent*) override { hovered_(false); }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // The opacity dims the dot and both texts together when another slice is hovered.
        painter.setOpacity(opacity_);
        // Right to left, the dot leads from the right, the size at the left end.
        const MirroredPainting mirrored(painter, *this);
        const qreal line = QFontMetricsF(valueFont()).height();
        // The dot sits in the middle of the first line.
        painter.setPen(Qt::NoPen);
        painter.setBrush(dashboardTint(row_.tint, palette(), row_.tintOpacity));
        // The dot is centred in the first line's height, so it stays beside the name when the size
        // drops to a second line.
        painter.drawEllipse(QRectF(0, (line - kDashboardIdle.legendDot) / 2,
                                   kDashboardIdle.legendDot, kDashboardIdle.legendDot));
        const qreal textLeft = kDashboardIdle.legendDot + kDashboardIdle.legendRowSpacing;
        painter.setFont(labelFont());
        painter.setPen(SystemColors::secondaryLabel(palette()));
        drawReadableText(painter, QRectF(textLeft, 0, width() - textLeft, line),
                         Qt::AlignLeft | Qt::AlignVCenter, row_.label);
        painter.setFont(valueFont());
        painter.setPen(SystemColors::label(palette()));
        const QString value = drawnInOrder(row_.display, TextOrder::firstStrong);
        // On one line the size is right-aligned across the whole row, opposite the name; on two
        // lines it sits under the name, starting at the same left edge.
        if (fitsOneLine(width())) {
            drawReadableText(painter, QRectF(0, 0, width(), line),
                             Qt::AlignRight | Qt::AlignVCenter, value);
        } else {
            drawReadableText(painter, QRectF(textLeft, line, width() - textLeft, line),
                             Qt::AlignLeft | Qt::AlignVCenter, value);
        }
    }

private:
    static QFont labelFont() { return systemFont(kDashboardIdle.legendSize); }
    static QFont valueFont() {
        return systemFont(kDashboardIdle.legendSize, kDashboardIdle.legendValueWeight);
    }

    DiskSegment row_;
    double opacity_ = 1;
    qreal legendLineWidth_ = 0;
    std::function<void(bool)> hovered_;
};

}  // namespace

// The card is made with no content; the content widget built below is installed with setContent
// once it is complete.
DiskCard::DiskCard(DashboardViewModel& viewModel, QWidget* parent)
    : CardSurface({.padding = kDashboardIdle.diskPadding, .elevation = CardElevation::standard},
                  nullptr, parent),
      viewModel_(viewModel),
      available_(new ToneLabel(QString(), systemFont(kDashboardIdle.diskAvailableSize),
                               LabelTone::secondary)),
      donut_(new StorageDonut({}, kDashboardIdle.donutLineWidth, kDashboardIdle.donutGap)),
      percent_(new ToneLabel(QString(),
                             systemFont(kDashboardIdle.percentSize, kDashboardIdle.percentWeight))),
      legend_(new QWidget) {
    setObjectName(QStringLiteral("dashboard.disk"));
    available_->setObjectName(QStringLiteral("dashboard.disk.available"));
    donut_->setObjectName(QStringLiteral("dashboard.disk.donut"));
    percent_->setObjectName(QStringLiteral("dashboard.disk.percent"));

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kDashboardIdle.diskSpacing);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(kDashboardIdle.diskTitleSpacing);
    titles->addWidget(
        new ToneLabel(DashboardTexts::macStorage(),
                      systemFont(kDashboardIdle.diskTitleSize, kDashboardIdle.diskTitleWeight)));
    titles->addWidget(available_);
    top->addLayout(titles);
    top->addStretch(1);
    auto* refresh = new IconButton("arrow.clockwise", DashboardTexts::refreshDiskInformation(),
                                   kDashboardIdle.refreshSymbolSize);
    refresh->setObjectName(QStringLiteral("dashboard.disk.refresh"));
    // A borderless button's symbol is in the accent colour.
    refresh->setTint(Palette::accent());
    connect(refresh, &QAbstractButton::clicked, &viewModel_, &DashboardViewModel::refreshDiskInfo);
    top->addWidget(refresh, 0, Qt::AlignVCenter);
    layout->addLayout(top);

    auto* figures = new QHBoxLayout;
    figures->setContentsMargins(0, 0, 0, 0);
    figures->setSpacing(kDashboardIdle.diskSpacing);
    // The ring stays inside its square, so nothing beside it is drawn over.
    const int ring = kDashboardIdle.donutSide;
    auto* ringArea = new QWidget;
    ringArea->setFixedSize(ring, ring);
    auto* stack = new QGridLayout(ringArea);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(donut_, 0, 0);
    auto* centre = new QVBoxLayout;
    centre->setSpacing(0);
    centre->addStretch(1);
    percent_->setAlignment(Qt::AlignHCenter);
    centre->addWidget(percent_, 0, Qt::AlignHCenter);
    auto* used = new ToneLabel(
        DashboardTexts::used(),
        tracked(systemFont(kDashboardIdle.usedCaptionSize, kDashboardIdle.usedCaptionWeight),
                kDashboardIdle.usedCaptionTracking),
        LabelTone::tertiary);
    centre->addWidget(used, 0, Qt::AlignHCenter);
    centre->addStretch(1);
    stack->addLayout(centre, 0, 0);
    figures->addWidget(ringArea, 0, Qt::AlignVCenter);
    // The legend starts empty; showDisk fills it and replaces its rows when the ids change.
    auto* legendLayout = new QVBoxLayout(legend_);
    legendLayout->setContentsMargins(0, 0, 0, 0);
    legendLayout->setSpacing(kDashboardIdle.legendSpacing);
    figures->addWidget(legend_, 1, Qt::AlignVCenter);
    layout->addLayout(figures);
    layout->addStretch(1);

    // Installed before showDisk runs, so the first fill happens with the whole content in place.
    setContent(content);

    showDisk();
    // The card updates on two signals: new disk figures rebuild the donut and legend, a new hover
    // only restyles them.
    connect(&viewModel_, &DashboardViewModel::diskCardChanged, this, &DiskCard::showDisk);
    connect(&viewModel_, &DashboardViewModel::hoveredSegmentChanged, this, &DiskCard::showHover);
}

void DiskCard::changeEvent(QEvent* event) {
    CardSurface::changeEvent(event);
    // The used slice is drawn in the label colour of the appearance.
    if (event->type() == QEvent::PaletteChange) showDisk();
}

void DiskCard::showDisk() {
    const DiskCardPresentation& disk = viewModel_.diskCard();
    available_->setText(disk.available);
    percent_->setText(disk.usedPercent);
    std::vector<StorageDonut::Segment> segments;
    for (const DiskSegment& segment : disk.segments) {
        // Each segment's tint is resolved against this card's palette, with the segment's own
        // opacity.
        segments.push_back({segment.id, segment.value,
                            dashboardTint(segment.tint, palette(), segment.tintOpacity),
                            segment.label, segment.display});
    }
    donut_->setSegments(std::move(segments));

    std::vector<QString> ids;
    for (const DiskSegment& row : disk.legend) ids.push_back(row.id);
    // Rows are rebuilt only when the ids or their order differ; with the same ids the existing
    // rows are kept and showHover gives them the new figures, so a hovered row is not destroyed
    // under the pointer by a refresh.
    if (ids != legendIds_) {
        QLayout* layout = legend_->layout();
        while (QLayoutItem* item = layout->takeAt(0)) {
            // Each widget is deleted along with its layout item, since takeAt hands both to the
            // caller.
            delete item->widget();
            delete item;
        }
        for (const DiskSegment& row : disk.legend) {
            const QString id = row.id;
            layout->addWidget(new LegendRow(row, [this, id](bool inside) {
                // Leaving clears the hover only if this row's id is still the hovered one, so a
                // leave that arrives after another row's enter does not wipe that row's hover.
                if (inside) {
                    viewModel_.setHoveredSegment(id);
                } else if (viewModel_.hoveredSegment() == id) {
                    viewModel_.setHoveredSegment(std::nullopt);
                }
            }));
        }
        // Recorded only after the rows exist, so the next comparison matches what is on screen.
        legendIds_ = std::move(ids);
    }
    // Called after every fill so the rows, rebuilt or reused, get their figures, opacity and
    // shared line width.
    showHover();
}

void DiskCard::showHover() {
    const DiskCardPresentation& disk = viewModel_.diskCard();
    const std::optional<QString>& hovered = viewModel_.hoveredSegment();
    donut_->setHighlightedID(hovered);
    QLayout* layout = legend_->layout();
    std::vector<LegendRow*> rows;
    // Runs over the smaller of the row count and the legend size, so the layout and the
    // presentation cannot be read past their ends.
    for (int i = 0; i < layout->count() && i < static_cast<int>(disk.legend.size()); ++i) {
        const DiskSegment& row = disk.legend[static_cast<size_t>(i)];
        // Every item in the legend layout was added as a LegendRow in showDisk, which makes this
        // cast hold.
        rows.push_back(static_cast<LegendRow*>(layout->itemAt(i)->widget()));
        rows.back()->setRow(row, legendRowOpacity(hovered, row.id));
    }
    // The widest width is taken only after all rows hold their new figures, since each setRow can
    // change a row's one-line width.
    qreal widest = 0;
    for (LegendRow* row : rows) widest = std::max(widest, row->oneLineWidth());
    for (LegendRow* row : rows) row->setLegendLineWidth(widest);
}

DashboardIdleBlock::DashboardIdleBlock(DashboardViewModel& viewModel, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("dashboard.idle"));
    // The cards' shadows reach into this room; the page column leaves as much less around it.
    auto* layout = new QVBoxLayout(this);
    // The same margin as the other dashboard blocks.
    const int room = kDashboardPage.cardAllowance;
    layout->setContentsMargins(room, room, room, room);
    layout->setSpacing(kDashboardPage.sectionSpacing);

    // A layout, not a widget of its own: the cards are this block's children and may reach into
    // its room.
    auto* row = new HeroRowLayout;
    // The row layout is added before cards go into it, so each card becomes a child of this block
    // as it is added.
    layout->addLayout(row);
    auto* scan = new ProminentButton(DashboardTexts::scanThisMac());
    scan->setObjectName(QStringLiteral("dashboard.hero.scan"));
    scan->setSymbol(Symbol("magnifyingglass"));
    scan->setLarge(true);
    scan->setTint(Palette::brand());
    connect(scan, &QPushButton::clicked, &viewModel, &DashboardViewModel::startFullScan);
    // Kept so the block can name the scan button as a focus target.
    scan_ = scan;
    row->addWidget(heroCard(scan));
    row->addWidget(new DiskCard(viewModel));

    layout->addWidget(new DashboardSectionHeader(QStringLiteral("dashboard.tools.header"),
                                                 DashboardTexts::tools(),
                                                 DashboardTexts::toolsSubtitle()));

    auto* tools = new QWidget;
    tools->setObjectName(QStringLiteral("dashboard.tools"));
    auto* grid =
        new AdaptiveGridLayout(kDashboardIdle.toolMinimumWidth, kDashboardIdle.toolMaximumWidth,
                               kDashboardIdle.toolSpacing, tools);
    // Each tool card is made from one spec; the lambda copies the destination and holds the view
    // model by reference, and the view model as context object drops the connection if it is
    // destroyed first.
    for (const ToolCardSpec& spec : dashboardTools()) {
        auto* card = new DashboardToolCard(spec);
        const AppSection destination = spec.destination;
        connect(card, &QAbstractButton::clicked, &viewModel,
                [&viewModel, destination] { viewModel.openTool(destination); });
        grid->addWidget(card);
        // The cards are also kept in `tools_`, in the order of dashboardTools(), for access
        // outside the layout.
        tools_.push_back(card);
    }
    layout->addWidget(tools);
    // The stretch keeps the row, header and grid at the top, with any spare height below them.
    layout->addStretch(1);
}

}  // namespace sorvane::ui
