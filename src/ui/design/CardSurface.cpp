/*
 * Provides a card frame holding one content widget in a vertical layout, plus the free painting
 * functions for cards and popovers. The layout's margins are the shadow's overflow plus the spec's
 * padding. paintCard layers a drop shadow, a fill, an optional faint tint, a hairline inner border
 * and an optional accent bar. The card reports itself as a grouping to accessibility and can draw
 * a focus ring for another control.
 */
#include "ui/design/CardSurface.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "ui/design/AccessibleInterface.h"
#include "ui/design/DropShadow.h"
#include "ui/design/FocusRing.h"
#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {
namespace {
const ShadowMetrics& shadowOf(CardElevation elevation) {
    // The elevation's enum value indexes kCard.shadows directly, so the two must keep the same
    // order.
    return kCard.shadows[static_cast<std::size_t>(elevation)];
}

// A card groups what it holds. As a plain frame it would read as a window of its own ("frame")
// to assistive technology.
class CardAccessible final : public QAccessibleWidget {
public:
    explicit CardAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Grouping) {}
};
}  // namespace

QColor materialFill(Material material, const QPalette& palette) {
    return withOpacity(SystemColors::windowBackground(palette), material == Material::bar
                                                                    ? kCard.barMaterialOpacity
                                                                    : kCard.regularMaterialOpacity);
}

CardSurface::CardSurface(const CardSpec& spec, QWidget* content, QWidget* parent)
    : OverflowFrame(parent), spec_(spec), layout_(new QVBoxLayout(this)) {
    installAccessibleInterface<CardSurface, CardAccessible>();
    layout_->setSpacing(0);
    applyMargins();
    setContent(content);
}

void CardSurface::setSpec(const CardSpec& spec) {
    spec_ = spec;
    applyMargins();
    update();
}

void CardSurface::setContent(QWidget* content) {
    // Setting the current content again must not delete the widget being set.
    if (content == content_) return;
    // The card owns its content, so the previous widget is deleted. A null content leaves the card
    // empty.
    delete content_;
    content_ = content;
    if (content_) layout_->addWidget(content_);
}

void CardSurface::applyMargins() {
    setOverflow(shadowReach(shadowOf(spec_.elevation)));
    const int padding = static_cast<int>(std::lround(spec_.padding));
    // Content sits inside the shadow's overflow plus the rounded padding. For example, an overflow
    // of 8 and padding 12 put the content 20 from each edge.
    layout_->setContentsMargins(overflow() + QMargins(padding, padding, padding, padding));
}

void paintCard(QPainter& painter, const QRectF& card, const CardSpec& spec,
               const QPalette& palette) {
    const qreal radius = kCard.cornerRadius;
    // The shadow goes first so the card's fill covers it under the card itself.
    paintDropShadow(painter, card, radius, shadowOf(spec.elevation));

    const QPainterPath shape = roundedRect(card, radius);
    // Without a material the card is opaque in the control background.
    painter.fillPath(shape, spec.material ? materialFill(*spec.material, palette)
                                          : SystemColors::controlBackground(palette));
    if (spec.tint) painter.fillPath(shape, tinted(*spec.tint, FillRole::faint, palette));
    strokeInnerBorder(painter, insetRoundedRect(card, radius, kCard.borderWidth / 2),
                      kCard.borderWidth,
                      tinted(SystemColors::label(palette), FillRole::hairline, palette));
    if (spec.accent) {
        // The accent is a small capsule centred horizontally, accentTop below the card's top edge.
        const QRectF bar(card.center().x() - kCard.accentWidth / 2, card.top() + kCard.accentTop,
                         kCard.accentWidth, kCard.accentHeight);
        painter.fillPath(capsule(bar), withOpacity(*spec.accent, kCard.accentOpacity));
    }
}

void paintPopoverSurface(QPainter& painter, const QRectF& popover, const QPalette& palette,
                         bool shadow) {
    const qreal radius = kPopover.cornerRadius;
    // The shadow is optional, and the border is inset by half its width so it stays within the
    // popover's rectangle.
    if (shadow) paintDropShadow(painter, popover, radius, kPopover.shadow);
    painter.fillPath(roundedRect(popover, radius), SystemColors::windowBackground(palette));
    strokeInnerBorder(painter, insetRoundedRect(popover, radius, kPopover.borderWidth / 2),
                      kPopover.borderWidth, schemeColors(colorScheme(palette)).controlBorder);
}

void CardSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintCard(painter, cardRect(), spec_, palette());
    // The ring follows another control's keyboard focus, so the card lights up when that control
    // is reached with the keyboard.
    if (focusControl_ && showsKeyboardFocus(*focusControl_)) {
        strokeFocusRing(painter, cardRect(), kCard.cornerRadius);
    }
}

void CardSurface::setFocusRingOf(const QWidget* control) {
    focusControl_ = control;
    update();
}

}  // namespace sorvane::ui
