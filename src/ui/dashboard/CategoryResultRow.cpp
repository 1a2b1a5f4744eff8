/*
 * Builds the dashboard's list of category results: each CategoryResultRow is a checkbox, an icon
 * tile and a clickable body, and ResultListCard stacks the rows in a flat card with dividers
 * between them. Rows report only through callbacks: a click on the box calls select with the new
 * state, and a click on the body calls open. ResultListCard binds each callback to the row's
 * category and passes it on to its own Select and Open. setRows updates the rows in place when the
 * categories arrive in the same order and rebuilds the whole list otherwise.
 */
#include "ui/dashboard/CategoryResultRow.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/dashboard/DashboardStyle.h"
#include "ui/dashboard/DashboardTint.h"
#include "ui/design/AnimatedCheckbox.h"
#include "ui/design/CardSurface.h"
#include "ui/design/Divider.h"
#include "ui/design/FocusRing.h"
#include "ui/design/IconTile.h"
#include "ui/design/Palette.h"
#include "ui/design/SymbolView.h"
#include "ui/design/Theme.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {
namespace {

// The row's body: one button over its labels, which take no clicks of their own.
class RowBody final : public QAbstractButton {
public:
    explicit RowBody(QWidget* parent = nullptr) : QAbstractButton(parent) {
        setCursor(Qt::PointingHandCursor);
        // Strong focus lets the body be reached by Tab as well as by a click.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // The whole rect counts as a hit, including the parts under the labels, which let mouse events
    // through to it.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // Nothing but the focus ring: the labels over it paint the rest.
    void paintEvent(QPaintEvent*) override {
        if (!showsKeyboardFocus(*this)) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        strokeFocusRing(painter, rect(), kFocusRing.cornerRadius);
    }
};

IconTileSpec tileSpec(const CategoryRowPresentation& row, const QPalette& palette) {
    // An unknown symbol falls back to the folder symbol; the tint is resolved against the palette
    // passed in.
    return {Symbol::find(row.symbol).value_or(Symbol("folder")), dashboardTint(row.tint, palette),
            kCategoryRow.tileSize, kCategoryRow.tileCorner};
}

}  // namespace

CategoryResultRow::CategoryResultRow(const CategoryRowPresentation& row,
                                     std::function<void(bool)> select, std::function<void()> open,
                                     QWidget* parent)
    : QWidget(parent),
      row_(row),
      check_(new AnimatedCheckbox(QString(), {Palette::brand()})),
      tile_(new IconTile(tileSpec(row, palette()))),
      body_(new RowBody),
      name_(new ToneLabel(row.name, systemFont(kCategoryRow.nameSize, kCategoryRow.nameWeight))),
      count_(new ToneLabel(row.selectedText, systemFont(kCategoryRow.countSize),
                           LabelTone::secondary)),
      size_(
          new ToneLabel(row.sizeText, systemFont(kCategoryRow.sizeSize, kCategoryRow.sizeWeight))) {
    const CategoryRowMetrics& m = kCategoryRow;
    // Every child's object name extends the row's, e.g. the box becomes the row's name plus
    // ".check"; the category's display name keeps the names distinct between rows.
    const QString name =
        QStringLiteral("dashboard.row.") + QString::fromStdString(displayName(row.category));
    setObjectName(name);
    check_->setObjectName(name + QStringLiteral(".check"));
    body_->setObjectName(name + QStringLiteral(".open"));
    name_->setObjectName(name + QStringLiteral(".name"));
    count_->setObjectName(name + QStringLiteral(".count"));
    size_->setObjectName(name + QStringLiteral(".size"));

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(m.textSpacing);
    texts->addWidget(name_);
    texts->addWidget(count_);
    auto* bodyLayout = new QHBoxLayout(body_);
    bodyLayout->setContentsMargins(m.bodyInset, m.bodyInset, m.bodyInset, m.bodyInset);
    bodyLayout->setSpacing(m.bodySpacing);
    bodyLayout->addLayout(texts, 1);
    bodyLayout->addWidget(size_, 0, Qt::AlignVCenter);
    bodyLayout->addWidget(
        new SymbolView("chevron.right", m.chevronSize, LabelTone::tertiary, QFont::DemiBold), 0,
        Qt::AlignVCenter);
    // This has to follow the addWidget calls, which make the labels and the chevron children of
    // the body; a label added to the body later would take clicks again.
    for (QWidget* label : body_->findChildren<QWidget*>()) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // The texts stand where the padding puts them; the body around them takes some of it.
    auto* layout = new QHBoxLayout(this);
    // The body pads its content by bodyInset on each side, so the outer margins give that much
    // back: with a padding of 12 and an inset of 4, the margin is 8 and the texts still begin 12
    // in. The left margin stays whole, since the checkbox and not the body stands there.
    layout->setContentsMargins(m.paddingHorizontal, m.paddingVertical - m.bodyInset,
                               m.paddingHorizontal - m.bodyInset, m.paddingVertical - m.bodyInset);
    layout->setSpacing(0);
    layout->addWidget(check_, 0, Qt::AlignVCenter);
    layout->addSpacing(m.spacing);
    layout->addWidget(tile_, 0, Qt::AlignVCenter);
    // Reduced by the body's inset for the same reason, keeping the gap between the tile and the
    // texts equal to spacing.
    layout->addSpacing(m.spacing - m.bodyInset);
    layout->addWidget(body_, 1);

    // clicked fires only for the user's own clicks, never for setChecked, so setRow cannot call
    // select.
    connect(check_, &QCheckBox::clicked, this,
            [select = std::move(select)](bool checked) { select(checked); });
    connect(body_, &QAbstractButton::clicked, this, [open = std::move(open)] { open(); });
    // The initial state goes through the same path as later updates.
    setRow(row);
}

void CategoryResultRow::setRow(const CategoryRowPresentation& row) {
    row_ = row;
    {
        // The state container is what the box shows, not the click that led to it.
        const QSignalBlocker quiet(check_);
        check_->setChecked(row.checked);
    }
    // An uncheckable row disables only its box; the body still opens.
    check_->setEnabled(row.checkable);
    check_->setAccessibleName(row.name);
    // The body paints nothing of its own: its name is for assistive technology only, and set as
    // such, since a button's text would be read as a mnemonic ("Large & Old Files").
    body_->setAccessibleName(row.name);
    // The description joins the selection text and the size with ", ".
    body_->setAccessibleDescription(row.selectedText + QStringLiteral(", ") + row.sizeText);
    // The spec is rebuilt so a changed symbol or tint shows on the tile.
    tile_->setSpec(tileSpec(row, palette()));
    name_->setText(row.name);
    count_->setText(row.selectedText);
    size_->setText(row.sizeText);
}

ResultListCard::ResultListCard(Select select, Open open, QWidget* parent)
    : QWidget(parent), select_(std::move(select)), open_(std::move(open)), list_(new QWidget) {
    auto* rows = new QVBoxLayout(list_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CardSurface({.padding = 0, .elevation = CardElevation::flat}, list_));
}

void ResultListCard::setRows(const std::vector<CategoryRowPresentation>& rows) {
    // "Same order" means the same count with an equal category at each index; the rows are then
    // updated in place, which keeps their widgets and the keyboard focus.
    bool sameOrder = rows.size() == rows_.size();
    for (size_t i = 0; sameOrder && i < rows.size(); ++i) {
        sameOrder = rows_[i]->category() == rows[i].category;
    }
    if (sameOrder) {
        for (size_t i = 0; i < rows.size(); ++i) rows_[i]->setRow(rows[i]);
        return;
    }
    QLayout* layout = list_->layout();
    // takeAt(0) empties the layout one item at a time, dividers included; every item here holds a
    // widget.
    while (QLayoutItem* item = layout->takeAt(0)) {
        // Later: the click that led here may still be on its way out of one of them.
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
    rows_.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        const CleaningCategory category = rows[i].category;
        // Each row's callbacks capture its category by value and reach the card's Select and Open
        // through this.
        auto* row = new CategoryResultRow(
            rows[i], [this, category](bool selected) { select_(category, selected); },
            [this, category] { open_(category); });
        rows_.push_back(row);
        layout->addWidget(row);
        // Dividers go only between rows, so n rows get n − 1 dividers, e.g. four rows get three.
        if (i + 1 < rows.size()) {
            auto* divider = new Divider(Qt::Horizontal, kCategoryRow.dividerInset);
            divider->setObjectName(QStringLiteral("dashboard.row.divider"));
            layout->addWidget(divider);
        }
    }
}

int ResultListCard::dividerCount() const {
    // Dividers are counted by their object name among the list's children.
    return static_cast<int>(
        list_->findChildren<QWidget*>(QStringLiteral("dashboard.row.divider")).size());
}

}  // namespace sorvane::ui
