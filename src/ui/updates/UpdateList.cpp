/*
 * Builds the update list card's content: UpdateList owns a column of UpdateRow widgets, one per
 * row of the view model. showRows runs at construction and on each rowsChanged. When the sequence
 * of tokens is unchanged, it updates the existing rows in place through setRow; otherwise it
 * deletes every row and divider and builds them again. Each row writes check-box toggles back to
 * the view model by token. setRow blocks the box's signals, so showing the model's own selection
 * does not send it back. A row shows the cask's icon from the view model when one is available,
 * and a tinted tile otherwise.
 */
#include "ui/updates/UpdateList.h"

#include <QSignalBlocker>

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "ui/design/AnimatedCheckbox.h"
#include "ui/design/Divider.h"
#include "ui/design/IconTile.h"
#include "ui/design/Palette.h"
#include "ui/design/StatusChip.h"
#include "ui/design/SymbolView.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/updates/UpdatesStyle.h"

namespace sorvane::ui {
namespace {

// For token "foo" and part ".check" this gives "updates.row.foo.check"; an empty part gives the
// row's own name.
QString partName(const std::string& token, const char* part) {
    return QStringLiteral("updates.row.") + QString::fromStdString(token) + QLatin1String(part);
}

}  // namespace

UpdateRow::UpdateRow(UpdatesViewModel& viewModel, const UpdateRowPresentation& row, QWidget* parent)
    : QWidget(parent),
      viewModel_(viewModel),
      row_(row),
      check_(new AnimatedCheckbox(QString(), {Palette::brand()})),
      image_(new QLabel),
      tile_(new IconTile(
          {"app.fill", Palette::brand(), kUpdates.rowIconSize, kUpdates.rowTileCorner})),
      name_(new ToneLabel({}, systemFont(kUpdates.nameSize, QFont::DemiBold))),
      pinned_(new StatusChip({UpdatesTexts::pinned(), Symbol("pin.fill"), Palette::orange()})),
      subtitle_(new ToneLabel({}, textStyleFont(TextStyle::caption), LabelTone::secondary)),
      missing_(new ToneLabel(UpdatesTexts::bundleMissing(),
                             textStyleFont(TextStyle::caption2, QFont::Medium))),
      version_(new ToneLabel({}, monospaced(textStyleFont(TextStyle::callout, QFont::Medium)))) {
    setObjectName(partName(row.token, ""));
    check_->setObjectName(partName(row.token, ".check"));
    name_->setObjectName(partName(row.token, ".name"));
    pinned_->setObjectName(partName(row.token, ".pinned"));
    subtitle_->setObjectName(partName(row.token, ".subtitle"));
    missing_->setObjectName(partName(row.token, ".missing"));
    version_->setObjectName(partName(row.token, ".version"));
    missing_->setColor(Palette::orange());
    name_->setElideMode(Qt::ElideRight);
    subtitle_->setElideMode(Qt::ElideRight);
    version_->setElideMode(Qt::ElideRight);
    // A name in its own direction; the cask's token and the versions left to right.
    name_->setTextOrder(TextOrder::firstStrong);
    subtitle_->setTextOrder(TextOrder::leftToRight);
    version_->setTextOrder(TextOrder::leftToRight);
    // The image label is fixed to the tile's side, so swapping between image and tile keeps the
    // row's layout.
    const int side = static_cast<int>(kUpdates.rowIconSize);
    image_->setFixedSize(side, side);
    // The icon image gets an empty accessible name.
    image_->setAccessibleName(QString());
    // Toggled, not clicked: assistive technology toggles the box without a click.
    connect(check_, &QAbstractButton::toggled, this,
            [this](bool on) { viewModel_.setSelected(row_.token, on); });

    auto* nameLine = new QHBoxLayout;
    nameLine->setContentsMargins(0, 0, 0, 0);
    nameLine->setSpacing(kUpdates.nameLineSpacing);
    nameLine->addWidget(name_);
    nameLine->addWidget(pinned_);
    nameLine->addStretch(1);
    auto* nameBox = new QWidget;
    auto* nameColumn = new QVBoxLayout(nameBox);
    nameColumn->setContentsMargins(0, 0, 0, 0);
    nameColumn->setSpacing(kUpdates.nameColumnSpacing);
    nameColumn->addLayout(nameLine);
    nameColumn->addWidget(subtitle_);
    nameColumn->addWidget(missing_);

    auto* available = new ToneLabel(UpdatesTexts::available(), textStyleFont(TextStyle::caption2),
                                    LabelTone::tertiary);
    available->setAlignment(Qt::AlignRight);
    version_->setAlignment(Qt::AlignRight);
    auto* versionBox = new QWidget;
    auto* versionColumn = new QVBoxLayout(versionBox);
    versionColumn->setContentsMargins(0, 0, 0, 0);
    versionColumn->setSpacing(kUpdates.versionSpacing);
    versionColumn->addWidget(available, 0, Qt::AlignRight);
    versionColumn->addWidget(version_, 0, Qt::AlignRight);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kUpdates.rowHorizontalPadding, kUpdates.rowVerticalPadding,
                               kUpdates.rowHorizontalPadding, kUpdates.rowVerticalPadding);
    layout->setSpacing(kUpdates.rowSpacing);
    check_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(check_, 0, Qt::AlignVCenter);
    layout->addWidget(image_, 0, Qt::AlignVCenter);
    layout->addWidget(tile_, 0, Qt::AlignVCenter);
    // Only the name column stretches. It absorbs spare width, and its labels elide when space runs
    // short.
    layout->addWidget(nameBox, 1, Qt::AlignVCenter);
    layout->addSpacing(kUpdates.versionGap);
    layout->addWidget(versionBox, 0, Qt::AlignVCenter);
    // setRow sees the same row that row_ already holds, so it finds no icon change; showIcon is
    // therefore called explicitly.
    setRow(row);
    showIcon();
}

void UpdateRow::setRow(const UpdateRowPresentation& row) {
    // The icon is redone only when the path or the pinned state changes, because pinning decides
    // the fallback tile's tint. The comparison must run before row_ is overwritten.
    const bool iconChanged = row.iconPath != row_.iconPath || row.isPinned != row_.isPinned;
    row_ = row;
    {
        // Without the blocker, setChecked would emit toggled and call setSelected with the model's
        // own value while the model is redrawing.
        const QSignalBlocker quiet(check_);
        check_->setChecked(row.isSelected);
    }
    check_->setEnabled(row.isCheckable);
    check_->setAccessibleName(row.checkName);
    name_->setText(row.name);
    pinned_->setVisible(row.isPinned);
    subtitle_->setText(row.subtitle);
    missing_->setVisible(row.isBundleMissing);
    version_->setText(row.currentVersion);
    if (iconChanged) showIcon();
}

void UpdateRow::showIcon() {
    QIcon icon;
    // With no icon path the icon stays null, and the row falls through to the tile.
    if (row_.iconPath) icon = viewModel_.icon(*row_.iconPath);
    const int side = static_cast<int>(kUpdates.rowIconSize);
    if (!icon.isNull()) {
        // The pixmap is taken at the widget's device pixel ratio, so it stays sharp on
        // high-density screens.
        image_->setPixmap(icon.pixmap(QSize(side, side), devicePixelRatioF()));
        image_->show();
        tile_->hide();
        return;
    }
    image_->clear();
    image_->hide();
    IconTileSpec spec = tile_->spec();
    // A pinned cask's tile is orange and any other is in the brand colour, matching the pinned
    // chip.
    spec.tint = row_.isPinned ? Palette::orange() : Palette::brand();
    tile_->setSpec(spec);
    tile_->show();
}

void UpdateRow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && check_->isEnabled()) {
        // click() toggles the box and emits toggled, so a press anywhere on the row takes the same
        // path as a press on the box. A disabled box lets the press through to QWidget.
        check_->click();
        return;
    }
    QWidget::mousePressEvent(event);
}

UpdateList::UpdateList(UpdatesViewModel& viewModel, QWidget* parent)
    : QWidget(parent),
      viewModel_(viewModel),
      title_(new ToneLabel({}, textStyleFont(TextStyle::headline))),
      rowsBox_(new QWidget),
      rowsLayout_(new QVBoxLayout(rowsBox_)) {
    setObjectName(QStringLiteral("updates.list"));
    title_->setObjectName(QStringLiteral("updates.list.title"));
    auto* headerText = new QVBoxLayout;
    headerText->setSpacing(kUpdates.listHeaderSpacing);
    headerText->addWidget(title_);
    headerText->addWidget(new ToneLabel(UpdatesTexts::listHint(), textStyleFont(TextStyle::caption),
                                        LabelTone::secondary));
    auto* header = new QHBoxLayout;
    const int pad = kUpdates.listHeaderPadding;
    header->setContentsMargins(pad, pad, pad, pad);
    header->addLayout(headerText);
    header->addStretch(1);

    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(new Divider);
    layout->addWidget(rowsBox_);

    // The rows are built before the signal is connected, so the list is filled before any change
    // arrives.
    showRows();
    connect(&viewModel_, &UpdatesViewModel::rowsChanged, this, &UpdateList::showRows);
    connect(&viewModel_, &UpdatesViewModel::pageChanged, this,
            [this] { title_->setText(viewModel_.page().listTitle); });
}

void UpdateList::showRows() {
    title_->setText(viewModel_.page().listTitle);
    const std::vector<UpdateRowPresentation>& rows = viewModel_.rows();
    std::vector<std::string> tokens;
    tokens.reserve(rows.size());
    for (const auto& row : rows) tokens.push_back(row.token);
    // Equal token lists in the same order mean rows_[i] already shows rows[i], so an in-place
    // update lines up. A reorder such as [a, b] to [b, a] is not equal and rebuilds the list.
    if (tokens == tokens_) {
        for (size_t i = 0; i < rows.size(); ++i) rows_[i]->setRow(rows[i]);
        return;
    }
    // Another list: the rows are made again.
    while (QLayoutItem* item = rowsLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    rows_.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        // A divider goes before every row but the first, so n rows get n - 1 dividers.
        if (i > 0) rowsLayout_->addWidget(new Divider(Qt::Horizontal, kUpdates.rowDividerInset));
        auto* row = new UpdateRow(viewModel_, rows[i]);
        rowsLayout_->addWidget(row);
        rows_.push_back(row);
    }
    // tokens_ is replaced only after a rebuild; an in-place update leaves it as it already
    // matches.
    tokens_ = std::move(tokens);
}

}  // namespace sorvane::ui
