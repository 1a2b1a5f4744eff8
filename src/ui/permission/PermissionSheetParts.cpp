/*
 * Draws the permission sheet's small parts with QPainter from the kPermissionSheet metrics: a
 * pulsing dot, the state badge, numbered step discs and clickable help tiles. pulseLook() turns
 * the seconds since the dot came into view into a scale and an opacity. PulsingDot feeds it from
 * its ShowTime and repaints on frames its FrameRequester asks for only while the dot is shown and
 * not held still. The other widgets take fixed sizes from the same metrics and repaint when their
 * state changes.
 */
#include "ui/permission/PermissionSheetParts.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>
#include <initializer_list>

#include "ui/design/Easing.h"
#include "ui/design/IconTile.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"
#include "ui/permission/PermissionStyle.h"

namespace sorvane::ui {
namespace {

// Rounds up so that a fractional metric never yields a widget smaller than what it paints.
int ceilInt(qreal value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

PulseLook pulseLook(double elapsed, bool pulsing) {
    const PermissionSheetMetrics& m = kPermissionSheet;
    if (!pulsing) return {m.pulseLowScale, 1};
    // Negative elapsed is clamped to 0. With phase p at 0 the dot is 0.8 × its size at opacity 1;
    // at p = 1 it is 0.8 + (1.4 − 0.8) = 1.4 × its size at opacity 1 − (1 − 0.4) = 0.4.
    const double p = pingPong(std::max(0.0, elapsed), m.pulseDuration);
    return {m.pulseLowScale + (m.pulseHighScale - m.pulseLowScale) * p,
            1 - (1 - m.pulseLowOpacity) * p};
}

PulsingDot::PulsingDot(QWidget* parent)
    : QWidget(parent),
      frames_(this, [this](double) { return showTime_.isShown() && !showTime_.still(); }),
      showTime_(this, frames_) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

PulseLook PulsingDot::look() const {
    const std::optional<double> elapsed = showTime_.elapsed();
    // With no elapsed time yet, pulsing is false, which gives the resting look.
    return pulseLook(elapsed.value_or(0), elapsed.has_value() && !showTime_.still());
}

QSize PulsingDot::sizeHint() const {
    // The ring is 10 points, so the box is 10 × 1.4 = 14 points square.
    const int side = ceilInt(kPermissionSheet.ringSide * kPermissionSheet.pulseHighScale);
    return {side, side};
}

void PulsingDot::paintEvent(QPaintEvent*) {
    const PermissionSheetMetrics& m = kPermissionSheet;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF center = QRectF(rect()).center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(Palette::blue(), m.ringOpacity));
    painter.drawEllipse(center, m.ringSide / 2, m.ringSide / 2);
    const PulseLook dot = look();
    // Opacity is set after the ring is drawn, so only the inner disc fades.
    painter.setOpacity(dot.opacity);
    painter.setBrush(Palette::blue());
    const qreal radius = m.dotSide * dot.scale / 2;
    painter.drawEllipse(center, radius, radius);
}

StateBadge::StateBadge(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StateBadge::setGranted(bool granted) {
    // Repaints even when the value is unchanged.
    granted_ = granted;
    update();
}

QSize StateBadge::sizeHint() const {
    const int side = ceilInt(kPermissionSheet.badgeSide);
    return {side, side};
}

void StateBadge::paintEvent(QPaintEvent*) {
    const PermissionSheetMetrics& m = kPermissionSheet;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tint = granted_ ? Palette::green() : Palette::blue();
    const QPointF center = QRectF(rect()).center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(tint, m.badgeFillOpacity));
    painter.drawEllipse(center, m.badgeSide / 2, m.badgeSide / 2);
    paintSymbol(painter, granted_ ? Symbol("checkmark.shield.fill") : Symbol("lock.shield.fill"),
                center, m.badgeSymbolSize, tint, QFont::DemiBold);
}

StepNumber::StepNumber(int number, QWidget* parent) : QWidget(parent), number_(number) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize StepNumber::sizeHint() const {
    const int side = ceilInt(kPermissionSheet.stepBadgeSide);
    return {side, side};
}

void StepNumber::paintEvent(QPaintEvent*) {
    const PermissionSheetMetrics& m = kPermissionSheet;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The disc is drawn from the widget's origin at 20 × 20 to match the size hint, not centred in
    // rect().
    const QRectF disc(QPointF(0, 0), QSizeF(m.stepBadgeSide, m.stepBadgeSide));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::blue());
    painter.drawEllipse(disc);
    painter.setPen(Qt::white);
    painter.setFont(systemFont(m.stepNumberSize, QFont::Bold));
    painter.drawText(disc, Qt::AlignCenter, QString::number(number_));
}

HelpTile::HelpTile(Symbol symbol, const QString& title, const QString& subtitle, QWidget* parent)
    : QAbstractButton(parent) {
    const PermissionSheetMetrics& m = kPermissionSheet;
    setText(title);
    // The button's text is the title, and the subtitle serves as its accessible description as
    // well as its second label.
    setAccessibleDescription(subtitle);
    setCursor(Qt::PointingHandCursor);
    // As high as its texts are at the width the row gives it; the tile beside it as high too.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto* icon = new IconTile({symbol, Palette::orange(), m.tileIconSide, m.tileIconCorner});
    // Titles and subtitles have no line limit: where a translation is longer than the tile's
    // width it wraps, shown whole.
    ToneLabel* titleLabel = textLabel(title, m.tileTitleSize, QFont::DemiBold);
    titleLabel->setWrapping(true);
    ToneLabel* subtitleLabel =
        textLabel(subtitle, m.tileSubtitleSize, QFont::Normal, LabelTone::secondary);
    subtitleLabel->setWrapping(true);
    // The tile takes every click on it.
    for (QWidget* part : std::initializer_list<QWidget*>{icon, titleLabel, subtitleLabel})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(0);
    // Equal stretches above and below centre the title and subtitle vertically when the row is
    // taller than the texts.
    texts->addStretch(1);
    texts->addWidget(titleLabel);
    texts->addWidget(subtitleLabel);
    texts->addStretch(1);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(m.tilePadding, m.tilePadding, m.tilePadding, m.tilePadding);
    row->setSpacing(m.tilePadding);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addLayout(texts, 1);
}

void HelpTile::enterEvent(QEnterEvent*) {
    hovered_ = true;
    update();
}

void HelpTile::leaveEvent(QEvent*) {
    hovered_ = false;
    update();
}

void HelpTile::paintEvent(QPaintEvent*) {
    const PermissionSheetMetrics& m = kPermissionSheet;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor rest = tinted(SystemColors::label(palette()), FillRole::quiet, palette());
    // The same quiet fill is drawn at factor 2.0 while pressed, 1.5 while hovered and 1.0 at rest;
    // pressed wins over hovered.
    painter.fillPath(roundedRect(QRectF(rect()), m.tileCorner),
                     withOpacity(rest, isDown()   ? 2.0
                                       : hovered_ ? 1.5
                                                  : 1.0));
}

}  // namespace sorvane::ui
