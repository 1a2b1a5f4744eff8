#include "ui/dashboard/DashboardToolCard.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/dashboard/DashboardStyle.h"
#include "ui/dashboard/DashboardTint.h"
#include "ui/design/CardSurface.h"
#include "ui/design/IconTile.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolView.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {

DashboardToolCard::DashboardToolCard(const ToolCardSpec& spec, QWidget* parent)
    : QAbstractButton(parent),
      tint_(dashboardTint(spec.tint, palette())),
      card_(new CardSurface({.padding = kToolCard.padding, .elevation = CardElevation::flat})) {
    const ToolCardMetrics& m = kToolCard;
    setObjectName(QStringLiteral("dashboard.tool.") + spec.identifier);
    // The button reads as its title, with the explanation as its description.
    setText(spec.title);
    setAccessibleDescription(spec.detail);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // A button's own policy fixes its height at its size hint, which lays the explanation out on
    // one line: the card takes the height its text needs at the width the grid gives it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(m.spacing);
    const Symbol symbol = Symbol::find(spec.symbol).value_or(Symbol("sparkles"));
    row->addWidget(new IconTile({symbol, tint_, m.tileSize, m.tileCorner}), 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(m.textSpacing);
    auto* title = new ToneLabel(spec.title, systemFont(m.titleSize, m.titleWeight));
    title->setObjectName(objectName() + QStringLiteral(".title"));
    // A title is shown whole: where the column is narrower than its line, it wraps.
    title->setWrapping(true);
    auto* detail = new ToneLabel(spec.detail, systemFont(m.detailSize), LabelTone::secondary);
    detail->setObjectName(objectName() + QStringLiteral(".detail"));
    detail->setMaximumLines(m.detailLines);
    texts->addWidget(title);
    texts->addWidget(detail);
    row->addLayout(texts, 1);
    row->addSpacing(m.chevronGap);
    row->addWidget(
        new SymbolView("chevron.right", m.chevronSize, LabelTone::tertiary, QFont::DemiBold), 0,
        Qt::AlignVCenter);
    content->setMinimumHeight(m.minimumContentHeight);
    card_->setContent(content);
    // The card paints, the button's focus ring included; the button takes every click on it.
    card_->setAttribute(Qt::WA_TransparentForMouseEvents);
    card_->setFocusRingOf(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card_);
}

bool DashboardToolCard::hitButton(const QPoint& pos) const {
    return roundedRect(card_->geometry().marginsRemoved(card_->overflow()), kToolCard.corner)
        .contains(pos);
}

void DashboardToolCard::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    setHovering(true);
}

void DashboardToolCard::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    setHovering(false);
}

void DashboardToolCard::setHovering(bool hovering) {
    if (hovering_ == hovering) return;
    hovering_ = hovering;
    CardSpec spec = card_->spec();
    spec.tint = hovering ? std::optional<QColor>(tint_) : std::nullopt;
    card_->setSpec(spec);
}

void DashboardToolCard::paintEvent(QPaintEvent*) {}

}  // namespace sorvane::ui
