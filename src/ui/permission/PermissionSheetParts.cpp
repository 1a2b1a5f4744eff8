#include "ui/permission/PermissionSheetParts.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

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

int ceilInt(qreal value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

PulseLook pulseLook(double elapsed, bool pulsing) {
    const PermissionSheetMetrics& m = kPermissionSheet;
    if (!pulsing) return {m.pulseLowScale, 1};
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
    return pulseLook(elapsed.value_or(0), elapsed.has_value() && !showTime_.still());
}

QSize PulsingDot::sizeHint() const {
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
    painter.setOpacity(dot.opacity);
    painter.setBrush(Palette::blue());
    const qreal radius = m.dotSide * dot.scale / 2;
    painter.drawEllipse(center, radius, radius);
}

StateBadge::StateBadge(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StateBadge::setGranted(bool granted) {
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
    const QRectF disc(QPointF(0, 0), QSizeF(m.stepBadgeSide, m.stepBadgeSide));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::blue());
    painter.drawEllipse(disc);
    painter.setPen(Qt::white);
    painter.setFont(systemFont(m.stepNumberSize, QFont::Bold));
    painter.drawText(disc, Qt::AlignCenter, QString::number(number_));
}

HelpTile::HelpTile(Symbol symbol, const QString& title, const QString& subtitle, QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol), subtitle_(subtitle) {
    setText(title);
    setAccessibleDescription(subtitle);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize HelpTile::sizeHint() const {
    const PermissionSheetMetrics& m = kPermissionSheet;
    const QFontMetricsF title(systemFont(m.tileTitleSize, QFont::DemiBold));
    const QFontMetricsF subtitle(systemFont(m.tileSubtitleSize));
    const qreal textWidth =
        std::max(title.horizontalAdvance(text()), subtitle.horizontalAdvance(subtitle_));
    const qreal textHeight = title.height() + subtitle.height();
    return {ceilInt(2 * m.tilePadding + m.tileIconSide + m.tilePadding + textWidth),
            ceilInt(2 * m.tilePadding + std::max(m.tileIconSide, textHeight))};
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
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QColor label = SystemColors::label(palette());
    const QColor rest = tinted(label, FillRole::quiet, palette());
    painter.fillPath(roundedRect(QRectF(rect()), m.tileCorner),
                     withOpacity(rest, isDown()   ? 2.0
                                       : hovered_ ? 1.5
                                                  : 1.0));
    const QRectF icon(m.tilePadding, (height() - m.tileIconSide) / 2, m.tileIconSide,
                      m.tileIconSide);
    paintIconTile(painter, icon,
                  {symbol_, Palette::orange(), m.tileIconSide, m.tileIconCorner, false, false});
    const qreal left = icon.right() + m.tilePadding;
    const QFont titleFont = systemFont(m.tileTitleSize, QFont::DemiBold);
    const QFont subtitleFont = systemFont(m.tileSubtitleSize);
    const qreal titleHeight = QFontMetricsF(titleFont).height();
    const qreal subtitleHeight = QFontMetricsF(subtitleFont).height();
    const qreal top = (height() - titleHeight - subtitleHeight) / 2;
    const qreal textWidth = width() - left - m.tilePadding;
    painter.setFont(titleFont);
    painter.setPen(label);
    painter.drawText(QRectF(left, top, textWidth, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(titleFont).elidedText(text(), Qt::ElideRight, textWidth));
    painter.setFont(subtitleFont);
    painter.setPen(SystemColors::secondaryLabel(palette()));
    painter.drawText(QRectF(left, top + titleHeight, textWidth, subtitleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(subtitleFont).elidedText(subtitle_, Qt::ElideRight, textWidth));
}

}  // namespace sorvane::ui
