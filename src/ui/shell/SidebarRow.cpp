/*
 * Paints and drives the sidebar's two kinds of list item. SidebarRow is a selectable destination
 * with an icon tile, a label, an optional badge, animated hover and selection backgrounds, and a
 * selection bar. SidebarGroupHeader is the label of a collapsible group, with a disclosure
 * chevron. Both use the same anonymous helpers for height, tile placement, label eliding and
 * fonts, so their tiles and labels line up. Neither changes its selection or open state on input:
 * clicks and keys go to the activated, toggled and moved callbacks, and the owner reports back
 * through setSelected and setOpen.
 */
#include "ui/shell/SidebarRow.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/design/FocusRing.h"
#include "ui/design/IconTile.h"
#include "ui/design/Mirroring.h"
#include "ui/design/Motion.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"
#include "ui/shell/ShellStyle.h"

namespace sorvane::ui {
namespace {

// The label colour is fixed black or white at a scheme-dependent opacity rather than taken from a
// palette role.
QColor rowLabelColor(const QPalette& palette) {
    return colorScheme(palette) == ColorScheme::dark
               ? withOpacity(Qt::white, kSidebar.darkLabelOpacity)
               : withOpacity(Qt::black, kSidebar.lightLabelOpacity);
}

// A look without its own tint falls back to the palette's secondary label colour.
QColor tintOr(const std::optional<QColor>& tint, const QPalette& palette) {
    return tint.value_or(SystemColors::secondaryLabel(palette));
}

int rowHeight(const QFont& font) {
    // The taller of the line height and the tile, plus the row padding once, rounded up and raised
    // to the minimum; for example, a 15.3-pixel line, a 20-pixel tile and padding 8 give ceil(28)
    // = 28.
    return std::max(
        kSidebar.rowMinimumHeight,
        static_cast<int>(std::ceil(std::max(QFontMetricsF(font).height(), kSidebar.tileSize) +
                                   kSidebar.rowPadding)));
}

QRectF rowTileRect(const QRectF& rect) {
    return {rect.left() + kSidebar.rowPadding, rect.center().y() - kSidebar.tileSize / 2,
            kSidebar.tileSize, kSidebar.tileSize};
}

// The label as it is drawn between the tile and `labelRight`: cut where it does not fit.
QString shownRowLabel(const QRectF& rect, const QString& label, const QFont& font,
                      qreal labelRight) {
    // Uses the same label start as paintTileAndLabel, so shownLabel returns exactly the text that
    // is painted.
    const qreal labelLeft = rowTileRect(rect).right() + kSidebar.rowSpacing;
    return QFontMetricsF(font).elidedText(label, Qt::ElideRight,
                                          std::max(0.0, labelRight - labelLeft));
}

QFont rowLabelFont(bool selected) {
    // sizeHint measures a row with DemiBold, so the row's height does not change when selection
    // switches its weight.
    return systemFont(kSidebar.labelSize, selected ? QFont::DemiBold : QFont::Medium);
}

// The tile and the label, from the leading edge, the label ending at `labelRight`.
void paintTileAndLabel(QPainter& painter, const QRectF& rect, const SidebarRowLook& look,
                       const QColor& tint, bool glow, bool vivid, const QFont& font,
                       const QColor& labelColor, qreal labelRight) {
    const QRectF tile = rowTileRect(rect);
    // Vivid is passed only together with glow, so an emphasized look changes the tile only while
    // it glows.
    paintIconTile(painter, tile,
                  {look.symbol, tint, kSidebar.tileSize, kSidebar.tileCorner, glow, vivid && glow});
    const qreal labelLeft = tile.right() + kSidebar.rowSpacing;
    const QRectF labelRect(labelLeft, rect.top(), std::max(0.0, labelRight - labelLeft),
                           rect.height());
    painter.setFont(font);
    painter.setPen(labelColor);
    drawReadableText(painter, labelRect, Qt::AlignVCenter | Qt::AlignLeft,
                     shownRowLabel(rect, look.label, font, labelRight));
}

// Where the selection's bar starts, from the leading edge: just inside it; while the focus ring
// runs along that edge, midway between the ring and the tile, so that the two stay apart.
qreal barLeft(bool ringed) {
    if (!ringed) return kSidebar.barInset;
    // For example, a ring 2 wide, padding 8 and a bar 3 wide give (2 + 8 − 3) / 2 = 3.5; the bar
    // spans 3.5 to 6.5, which leaves 1.5 pixels to the ring and 1.5 to the tile.
    return (kFocusRing.width + kSidebar.rowPadding - kSidebar.barWidth) / 2;
}

// Where a row's badge lies, laid out from the leading edge: at the trailing end.
QRectF rowBadgeRect(const QRectF& area, const QString& badge) {
    // Measures with the same font that paintEvent sets for the badge, so the capsule fits the
    // drawn text.
    const QFontMetricsF metrics(systemFont(kSidebar.badgeSize, QFont::DemiBold));
    const QSizeF size(metrics.horizontalAdvance(badge) + 2 * kSidebar.badgePaddingHorizontal,
                      metrics.height() + 2 * kSidebar.badgePaddingVertical);
    // The capsule ends at the row padding on the trailing side and is centred vertically; its
    // width grows with the text.
    return {area.right() - kSidebar.rowPadding - size.width(),
            area.center().y() - size.height() / 2, size.width(), size.height()};
}

// Where a row's label must end: before the badge, or at the row's padding.
qreal rowLabelRight(const QRectF& area, const std::optional<QString>& badge) {
    if (!badge) return area.right() - kSidebar.rowPadding;
    return rowBadgeRect(area, *badge).left() - kSidebar.badgeMinimumGap;
}

// Where a group header's label must end: before its chevron.
qreal headerLabelRight(const QRectF& area) {
    // Reserves the chevron's width and the minimum gap, so a long label is elided before it
    // reaches the chevron.
    return area.right() - kSidebar.rowPadding - kSidebar.disclosureSize - kSidebar.badgeMinimumGap;
}

}  // namespace

SidebarRow::SidebarRow(const SidebarRowLook& look, std::function<void()> activated,
                       std::function<void(int)> moved, QWidget* parent)
    : QWidget(parent),
      look_(look),
      activated_(std::move(activated)),
      moved_(std::move(moved)),
      selection_(this, 0),
      hover_(this, 0) {
    // StrongFocus lets Tab and clicks focus the row so that it receives the arrow keys; WA_Hover
    // makes Qt repaint on hover changes; the fixed vertical policy keeps each row at its sizeHint
    // height.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SidebarRow::setSelected(bool selected, bool animated) {
    // An unchanged value skips the animation restart, the repaint and the accessibility event.
    if (selected_ == selected) return;
    selected_ = selected;
    if (animated) {
        selection_.animateTo(selected ? 1 : 0, Timing::springy(Motion::snappy));
    } else {
        selection_.jumpTo(selected ? 1 : 0);
    }
    update();
    // The event only flags selection as changed; assistive tools read the new value from the row's
    // accessible interface.
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void SidebarRow::setBadge(const std::optional<QString>& badge) {
    // Two empty badges compare equal, so clearing an already empty badge does not repaint.
    if (badge_ == badge) return;
    badge_ = badge;
    update();
}

QSize SidebarRow::sizeHint() const {
    // Width is the ideal sidebar width less the horizontal inset on both sides; minimumSizeHint
    // allows width 0, so long labels are elided instead of widening the sidebar.
    return {kSidebar.idealWidth - 2 * kSidebar.rowInsetHorizontal,
            rowHeight(systemFont(kSidebar.labelSize, QFont::DemiBold))};
}

QSize SidebarRow::minimumSizeHint() const { return {0, sizeHint().height()}; }

// Takes the same path as a click or Space, for assistive actions.
void SidebarRow::accessiblePress() {
    if (activated_) activated_();
}

QColor SidebarRow::tint() const { return tintOr(look_.tint, palette()); }

void SidebarRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const MirroredPainting mirrored(painter, *this);
    const QRectF area = rect();
    const QColor rowTint = tint();
    // Read once, because both the bar's position and the ring stroke depend on it.
    const bool ringed = showsKeyboardFocus(*this);

    // A spring may pass its end a little; the backgrounds stay within their own strength.
    const qreal selection = std::clamp(selection_.value(), 0.0, 1.0);
    // Hover fades out as selection grows: at selection 0.6 and full hover, only 0.4 of the hover
    // fill is drawn, so a selected row shows its tint instead of both fills.
    const qreal hover = std::clamp(hover_.value(), 0.0, 1.0) * (1 - selection);
    if (hover > 0) {
        painter.fillPath(roundedRect(area, kSidebar.rowCorner),
                         hoverFill(palette(), HoverStep::regular, hover));
    }
    if (selection > 0) {
        // The background and the bar both scale with the animated selection, so they fade in
        // together.
        painter.fillPath(roundedRect(area, kSidebar.rowCorner),
                         withOpacity(tinted(rowTint, FillRole::selected, palette()), selection));
        painter.fillPath(capsule(QRectF(area.left() + barLeft(ringed),
                                        area.center().y() - kSidebar.barHeight / 2,
                                        kSidebar.barWidth, kSidebar.barHeight)),
                         withOpacity(rowTint, selection));
    }

    // Painted before the label; rowLabelRight ends the label at the badge's left edge less the
    // minimum gap, so the two never overlap.
    if (badge_) {
        const QRectF badgeRect = rowBadgeRect(area, *badge_);
        painter.fillPath(capsule(badgeRect),
                         tinted(SystemColors::label(palette()), FillRole::quiet, palette()));
        painter.setFont(systemFont(kSidebar.badgeSize, QFont::DemiBold));
        // On a selected row the badge text takes the row tint; on other rows it takes the
        // secondary label colour.
        painter.setPen(selected_ ? rowTint : SystemColors::secondaryLabel(palette()));
        drawReadableText(painter, badgeRect, Qt::AlignCenter, *badge_);
    }
    // Glow and weight follow selected_, not the animated value, so they switch at once while the
    // background is still animating.
    paintTileAndLabel(painter, area, look_, rowTint, selected_, look_.emphasized,
                      rowLabelFont(selected_), rowLabelColor(palette()),
                      rowLabelRight(area, badge_));
    // Over the selection's tint, clear of its bar.
    if (ringed) strokeFocusRing(painter, area, kSidebar.rowCorner);
}

// Repeats paintEvent's eliding for either weight at the current width and badge, so a narrower row
// or a new badge returns a shorter, ellipsised label.
QString SidebarRow::shownLabel(bool selected) const {
    const QRectF area = rect();
    return shownRowLabel(area, look_.label, rowLabelFont(selected), rowLabelRight(area, badge_));
}

void SidebarRow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void SidebarRow::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs both the left press and the release on the row; releasing outside cancels it,
    // and pressed_ is cleared on every release.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && activated_) activated_();
}

// All four arrows go to moved_ and are consumed even when no callback is set, so they never reach
// the parent; the activation keys call activated_; any other key gets QWidget's default handling.
void SidebarRow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (moved_) moved_(event->key());
            return;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (activated_) activated_();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

// Uses the same spring as selection; paintEvent clamps any overshoot.
void SidebarRow::enterEvent(QEnterEvent*) { hover_.animateTo(1, Timing::springy(Motion::snappy)); }

void SidebarRow::leaveEvent(QEvent*) { hover_.animateTo(0, Timing::springy(Motion::snappy)); }

// ---- SidebarGroupHeader ----

SidebarGroupHeader::SidebarGroupHeader(const SidebarRowLook& look,
                                       std::function<void(bool)> toggled,
                                       std::function<void(int)> moved, QWidget* parent)
    : QWidget(parent), look_(look), toggled_(std::move(toggled)), moved_(std::move(moved)) {
    // Same focus, hover and size policies as SidebarRow, so headers join the list's Tab and arrow
    // navigation the same way rows do.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SidebarGroupHeader::setOpen(bool open) {
    if (open_ == open) return;
    // Reported to accessibility as a change of the checked state.
    open_ = open;
    update();
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

QSize SidebarGroupHeader::sizeHint() const {
    return {kSidebar.idealWidth - 2 * kSidebar.rowInsetHorizontal,
            rowHeight(systemFont(kSidebar.labelSize, QFont::Medium))};
}

QSize SidebarGroupHeader::minimumSizeHint() const { return {0, sizeHint().height()}; }

void SidebarGroupHeader::accessiblePress() {
    // Asks for the opposite state; open_ itself changes only when the owner calls setOpen.
    if (toggled_) toggled_(!open_);
}

void SidebarGroupHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const MirroredPainting mirrored(painter, *this);
    const QRectF area = rect();
    // Hover is on or off here, with no animation, unlike SidebarRow.
    if (hovering_) {
        painter.fillPath(roundedRect(area, kSidebar.rowCorner),
                         hoverFill(palette(), HoverStep::regular));
    }
    const QPointF chevron(area.right() - kSidebar.rowPadding - kSidebar.disclosureSize / 2,
                          area.center().y());
    paintSymbol(painter, open_ ? Symbol("chevron.down") : Symbol("chevron.right"), chevron,
                kSidebar.disclosureSize, SystemColors::secondaryLabel(palette()), QFont::DemiBold);
    // Drawn with the unselected font and no glow, in the same tile and label positions as a row.
    paintTileAndLabel(painter, area, look_, tintOr(look_.tint, palette()), false, false,
                      rowLabelFont(false), rowLabelColor(palette()), headerLabelRight(area));
    if (showsKeyboardFocus(*this)) strokeFocusRing(painter, area, kSidebar.rowCorner);
}

QString SidebarGroupHeader::shownLabel() const {
    const QRectF area = rect();
    return shownRowLabel(area, look_.label, rowLabelFont(false), headerLabelRight(area));
}

void SidebarGroupHeader::mouseReleaseEvent(QMouseEvent* event) {
    // Toggles on a left release inside the header; unlike SidebarRow, the press is not tracked.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        accessiblePress();
}

void SidebarGroupHeader::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            accessiblePress();
            return;
        case Qt::Key_Right:
        case Qt::Key_Left:
            // Right means open and Left means close, and the header presses only when the state
            // differs: Right on a closed header toggles it, Right on an open header does nothing.
            // Both keys are consumed either way.
            if (open_ != (event->key() == Qt::Key_Right)) accessiblePress();
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Only Up and Down go to moved_, because Left and Right are taken by opening and
            // closing.
            if (moved_) moved_(event->key());
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void SidebarGroupHeader::enterEvent(QEnterEvent*) {
    // A plain flag that paintEvent reads, followed by a repaint; no animation is involved.
    hovering_ = true;
    update();
}

void SidebarGroupHeader::leaveEvent(QEvent*) {
    hovering_ = false;
    update();
}

}  // namespace sorvane::ui
