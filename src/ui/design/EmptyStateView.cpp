/*
 * Shows a centred placeholder for an empty view: a symbol disc badge, a title, a wrapped
 * description and an optional action button, each revealed in turn with StaggeredReveal. The badge
 * is painted by the view itself over a fixed placeholder widget, scaled and shifted by
 * emptyStateBadge from the time since showTime_ started. Stretches above and below the column keep
 * it vertically centred.
 */
#include "ui/design/EmptyStateView.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "ui/design/Easing.h"
#include "ui/design/Palette.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/Shapes.h"
#include "ui/design/StaggeredReveal.h"
#include "ui/design/SymbolDisc.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {
BadgeLook emptyStateBadge(std::optional<double> elapsed, bool reduceMotion,
                          const EmptyStateMetrics& m) {
    // With reduced motion the badge sits at full size and unshifted from the start.
    if (reduceMotion) return {1, 0};
    // Before timing starts the badge waits at its unpopped scale and full float offset, the same
    // look the motion has at elapsed 0, so the start does not jump.
    if (!elapsed) return {m.unpoppedScale, m.floatOffset};
    const double pop = springProgress(m.popSpring, *elapsed);
    const double up = pingPong(std::max(*elapsed, 0.0), m.floatHalfPeriod);
    // Example: an unpopped scale of 0.8 at pop 0.5 gives 0.9. The offset runs from floatOffset at
    // up 0 to −floatOffset at up 1, so the badge floats about its rest place; the spring may pass
    // 1, making the scale briefly exceed 1.
    return {m.unpoppedScale + (1 - m.unpoppedScale) * pop, m.floatOffset * (1 - 2 * up)};
}

EmptyStateView::EmptyStateView(const QString& title, Symbol systemImage, const QString& description,
                               std::function<void()> action, std::optional<QString> actionLabel,
                               std::optional<QColor> tint, QWidget* parent)
    : QWidget(parent),
      systemImage_(systemImage),
      tint_(std::move(tint)),
      badgePlace_(new QWidget(this)),
      title_(new QLabel(title, this)),
      description_(new QLabel(this)),
      // The float runs for as long as the view is shown.
      frames_(this,
              [this](double) {
                  return showTime_.isMovingWithin(std::numeric_limits<double>::infinity());
              }),
      showTime_(this, frames_) {
    const EmptyStateMetrics& m = kEmptyState;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(static_cast<int>(m.spacing));
    layout->addStretch(1);

    // The badge is painted by this view over an empty placeholder, so its float and pop may
    // reach past the placeholder without being cut off.
    const int side = static_cast<int>(m.badgeSide);
    badgePlace_->setFixedSize(side, side);
    // The placeholder lets clicks through to the view beneath.
    badgePlace_->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(badgePlace_, 0, Qt::AlignHCenter);

    // Descriptions name applications and folders from outside: never read as markup.
    title_->setTextFormat(Qt::PlainText);
    description_->setTextFormat(Qt::PlainText);
    QFont titleFont = textStyleFont(TextStyle::title3);
    titleFont.setWeight(QFont::Bold);
    title_->setFont(titleFont);
    title_->setAlignment(Qt::AlignHCenter);
    layout->addWidget(title_, 0, Qt::AlignHCenter);

    description_->setFont(textStyleFont(TextStyle::callout));
    description_->setAlignment(Qt::AlignHCenter);
    description_->setWordWrap(true);
    // Called after the font is set, because setDescription measures the text with the label's
    // font.
    setDescription(description);
    // Set here and again on every palette change, since the colour follows the view's palette.
    colorDescription();
    layout->addWidget(description_, 0, Qt::AlignHCenter);

    // The indices 0, 1 and 2 order the reveals: title, then description, then the button when
    // there is one.
    reveals_ = {StaggeredReveal::apply(title_, 0, m.revealBaseDelay),
                StaggeredReveal::apply(description_, 1, m.revealBaseDelay)};
    // A button appears only when both an action and a label are given; either alone shows none.
    if (action && actionLabel) {
        auto* button = new ProminentButton(*actionLabel, this);
        // The action is moved into the connection, so it lives as long as the button's connection
        // does.
        connect(button, &QPushButton::clicked, this, [action = std::move(action)] { action(); });
        layout->addSpacing(static_cast<int>(m.buttonExtraSpace));
        layout->addWidget(button, 0, Qt::AlignHCenter);
        reveals_.append(StaggeredReveal::apply(button, 2, m.revealBaseDelay));
        button_ = button;
    }
    layout->addStretch(1);
}

void EmptyStateView::setTitle(const QString& title) { title_->setText(title); }

void EmptyStateView::setDescription(const QString& description) {
    description_->setText(description);
    // As wide as the text up to the limit, and as high as the wrapped lines need: a box layout
    // that centres an item gives it its size hint, which a wrapping label does not get right.
    const int textWidth = description_->fontMetrics().horizontalAdvance(description) + 1;
    // Example: with a limit of 320, a text 500 pixels wide wraps at 320 and takes the height
    // heightForWidth gives for 320; a short text keeps its own width on one line. The fixed size
    // must be recomputed whenever the text or font changes.
    const int width = std::min(textWidth, static_cast<int>(kEmptyState.descriptionMaxWidth));
    description_->setFixedSize(width, description_->heightForWidth(width));
}

void EmptyStateView::setTint(std::optional<QColor> tint) {
    tint_ = std::move(tint);
    update();
}

BadgeLook EmptyStateView::badgeLook() const {
    return emptyStateBadge(showTime_.elapsed(), showTime_.still());
}

void EmptyStateView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) colorDescription();
}

void EmptyStateView::colorDescription() {
    QPalette colors = description_->palette();
    const QColor secondary = SystemColors::secondaryLabel(palette());
    if (colors.color(QPalette::WindowText) == secondary) return;
    colors.setColor(QPalette::WindowText, secondary);
    description_->setPalette(colors);
}

QColor EmptyStateView::badgeColor() const {
    // The badge takes the tint when one is set, else the secondary label colour.
    return tint_ ? *tint_ : SystemColors::secondaryLabel(palette());
}

void EmptyStateView::paintEvent(QPaintEvent*) {
    const EmptyStateMetrics& m = kEmptyState;
    const BadgeLook look = badgeLook();
    const QColor color = badgeColor();
    QPainter painter(this);
    // The origin moves to the placeholder's centre plus the float, so scaling grows and shrinks
    // the disc about its middle; the geometry is in this view's coordinates because the
    // placeholder is its direct child.
    painter.translate(QRectF(badgePlace_->geometry()).center() + QPointF(0, look.offsetY));
    painter.scale(look.scale, look.scale);
    // The disc's edge fill opacity follows the palette's colour scheme.
    paintSymbolDisc(
        painter, systemImage_, color,
        {m.badgeSide, m.badgeFillOpacity, m.badgeBorderWidth,
         fillOpacity(FillRole::edge, colorScheme(palette())), m.symbolSize, m.symbolWeight});
}

}  // namespace sorvane::ui
