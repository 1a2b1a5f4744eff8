/*
 * Draws a small settings window with three rows taken from the model. Each row's highlight, check
 * and switch is an AnimatedValue between 0 and 1. On every frameChanged from the model, follow()
 * sets these values directly under reduce motion, or otherwise animates them toward the row's new
 * states and asks the frame requester for frames. The requester keeps repainting while any of the
 * nine values is still moving. Visibility hooks start the model's loop when the view is shown and
 * stop it when it is hidden, and the destructor stops it as well. paintEvent reads names and
 * symbols from the model and the moving parts from the animated values, mirrored for right-to-left
 * layouts, and draws a caption below the card's shadow.
 */
#include "ui/onboarding/FullDiskAccessDemoView.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/design/AnimationClock.h"
#include "ui/design/Divider.h"
#include "ui/design/DropShadow.h"
#include "ui/design/Mirroring.h"
#include "ui/design/Palette.h"
#include "ui/design/ReduceMotion.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"
#include "ui/kit/VisibilityHooks.h"
#include "ui/onboarding/OnboardingStyle.h"

namespace sorvane::ui {
namespace {

// The return after the switch covers a value outside the three enumerators.
Symbol rowSymbol(DemoApp app) {
    switch (app) {
        case DemoApp::finder:
            return "macwindow";
        case DemoApp::sorvane:
            return "sparkles";
        case DemoApp::terminal:
            return "terminal";
    }
    return "macwindow";
}

// This uses the caption's font size as paintEvent does, so sizeHint leaves room for exactly the
// line that gets drawn.
qreal captionHeight() { return QFontMetricsF(systemFont(kDemo.captionSize)).height(); }

}  // namespace

FullDiskAccessDemoView::FullDiskAccessDemoView(std::unique_ptr<FullDiskAccessDemo> model,
                                               QWidget* parent)
    : QWidget(parent), model_(std::move(model)), frames_(this, [this](double now) {
          // Returning true keeps frames coming; the requester stops once none of the nine values
          // is animating.
          for (const Row& row : rows_) {
              if (row.highlight.isAnimating(now) || row.check.isAnimating(now) ||
                  row.switchOn.isAnimating(now)) {
                  return true;
              }
          }
          return false;
      }) {
    setObjectName(QStringLiteral("onboarding.demo"));
    setAccessibleName(DemoText::title());
    setAccessibleDescription(DemoText::caption());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The view starts on the model's current rows, set directly with no animation.
    follow(false);
    connect(model_.get(), &FullDiskAccessDemo::frameChanged, this,
            [this] { follow(!ReduceMotion::enabled()); });
    installVisibilityHooks(
        this, [this] { model_->start(ReduceMotion::enabled()); }, [this] { model_->stop(); });
}

// This covers a view that is destroyed while still shown, before the hide hook runs.
FullDiskAccessDemoView::~FullDiskAccessDemoView() { model_->stop(); }

void FullDiskAccessDemoView::follow(bool animate) {
    const std::array<DemoRow, 3> rows = model_->rows();
    const double now = AnimationClock::shared().now();
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows_[i];
        // Each boolean state becomes a target of 0 or 1 for its animated value.
        const double highlight = rows[i].highlighted ? 1 : 0;
        const double check = rows[i].showsCheck ? 1 : 0;
        const double on = rows[i].granted ? 1 : 0;
        if (!animate) {
            row.highlight.set(highlight);
            row.check.set(check);
            row.switchOn.set(on);
            continue;
        }
        // A value that is already heading to this target is left alone instead of being given a
        // new animation that starts now, so a change that leaves this row as it was does not
        // disturb its motion.
        if (row.highlight.target() != highlight) {
            row.highlight.animateTo(highlight, Timing::easeInOut(kDemo.highlightDuration), now);
        }
        if (row.check.target() != check) {
            row.check.animateTo(check, Timing::easeInOut(kDemo.highlightDuration), now);
        }
        if (row.switchOn.target() != on) {
            // The switch springs, while the highlight and the check ease in and out over the same
            // duration.
            row.switchOn.animateTo(on, Timing::springy(kDemo.switchSpring), now);
        }
    }
    // Animation needs frames until the values settle; a direct set needs only one repaint.
    if (animate) {
        frames_.request();
    } else {
        update();
    }
}

QSize FullDiskAccessDemoView::sizeHint() const {
    // The card's height is the title bar, three rows and one pixel for the divider under the title
    // bar, the same height cardRect uses.
    const qreal card = kDemo.titleBarHeight + 3 * kDemo.rowHeight + 1;
    // The shadow's room above and below the card.
    const qreal reach = 2 * kDemo.shadow.blurRadius + kDemo.shadow.offsetY;
    // The width is the card plus the blur radius on each side; for instance, a card 300 wide with
    // a blur of 10 gives 320.
    return {static_cast<int>(std::ceil(kDemo.width + 2 * kDemo.shadow.blurRadius)),
            static_cast<int>(std::ceil(card + reach + kDemo.captionSpacing + captionHeight()))};
}

QRectF FullDiskAccessDemoView::cardRect() const {
    // The card is centred horizontally, and its top sits one blur radius down so the shadow has
    // room above it.
    return QRectF((width() - kDemo.width) / 2, kDemo.shadow.blurRadius, kDemo.width,
                  kDemo.titleBarHeight + 3 * kDemo.rowHeight + 1);
}

void FullDiskAccessDemoView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Right to left, the settings window it shows reads from the right: icons and names on the
    // right, the switches on the left.
    const MirroredPainting mirrored(painter, *this);
    const QPalette& colors = palette();
    const QColor label = SystemColors::label(colors);
    const QColor secondary = SystemColors::secondaryLabel(colors);
    const QRectF card = cardRect();
    const QPainterPath shape = roundedRect(card, kDemo.corner);

    // The window.
    paintDropShadow(painter, card, kDemo.corner, kDemo.shadow);
    // The card is filled after its shadow, so it covers the shadow's inner part.
    painter.fillPath(shape, SystemColors::controlBackground(colors));
    // The clip keeps the title bar and the row highlights inside the rounded corners; it is lifted
    // before the border is stroked.
    painter.save();
    painter.setClipPath(shape);
    const QRectF titleBar(card.left(), card.top(), card.width(), kDemo.titleBarHeight);
    painter.fillRect(titleBar, tinted(label, FillRole::faint, colors));
    qreal x = card.left() + kDemo.rowPadding;
    painter.setPen(Qt::NoPen);
    // After the last dot, x has moved one dot and one spacing further, and the title's space
    // starts there.
    for (const auto& rgb : kDemo.windowDotColors) {
        painter.setBrush(QColor::fromRgbF(rgb[0], rgb[1], rgb[2]));
        painter.drawEllipse(QRectF(x, titleBar.center().y() - kDemo.windowDot / 2, kDemo.windowDot,
                                   kDemo.windowDot));
        x += kDemo.windowDot + kDemo.windowDotSpacing;
    }
    painter.setFont(systemFont(kDemo.titleSize, QFont::DemiBold));
    painter.setPen(secondary);
    // The title is centred in the space between the dots and the right padding.
    drawReadableText(
        painter, QRectF(x, titleBar.top(), card.right() - x - kDemo.rowPadding, titleBar.height()),
        Qt::AlignCenter, DemoText::title());
    // This divider is the extra pixel counted in the card's height.
    paintDivider(painter, QRectF(card.left(), titleBar.bottom(), card.width(), 1), colors);

    // The rows.
    const std::array<DemoRow, 3> rows = model_->rows();
    const double now = AnimationClock::shared().now();
    for (size_t i = 0; i < rows.size(); ++i) {
        const DemoRow& row = rows[i];
        // Row i starts below the title bar and its one-pixel divider: row 1 starts at
        // titleBar.bottom() + 1 + rowHeight.
        const QRectF area(card.left(), titleBar.bottom() + 1 + i * kDemo.rowHeight, card.width(),
                          kDemo.rowHeight);
        const double highlight = rows_[i].highlight.value(now);
        // The highlight's opacity scales with its animated value, and nothing is drawn at 0.
        if (highlight > 0) {
            painter.fillPath(
                roundedRect(area.adjusted(kDemo.highlightInset, kDemo.highlightInset / 2,
                                          -kDemo.highlightInset, -kDemo.highlightInset / 2),
                            kDemo.highlightCorner),
                withOpacity(Palette::blue(), kDemo.highlightOpacity * highlight));
        }
        const QRectF icon(area.left() + kDemo.rowPadding, area.center().y() - kDemo.iconSide / 2,
                          kDemo.iconSide, kDemo.iconSide);
        // The row marked isSorvane gets a blue tinted icon and symbol; the other rows use label
        // and secondary colours.
        painter.fillPath(roundedRect(icon, kDemo.iconCorner),
                         row.isSorvane ? withOpacity(Palette::blue(), kDemo.ownIconFillOpacity)
                                       : withOpacity(label, kDemo.otherIconFillOpacity));
        paintSymbol(painter, rowSymbol(row.app), icon.center(), kDemo.iconSymbolSize,
                    row.isSorvane ? Palette::blue() : secondary);
        painter.setFont(
            systemFont(kDemo.nameSize, row.isSorvane ? QFont::DemiBold : QFont::Normal));
        painter.setPen(label);
        const qreal nameLeft = icon.right() + kDemo.rowPadding;
        // The name is limited to half the row's width so it stays clear of the switch and check on
        // the trailing side.
        drawReadableText(painter, QRectF(nameLeft, area.top(), area.width() / 2, area.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         drawnInOrder(row.name, TextOrder::firstStrong));

        // The switch at the trailing edge, the check before it.
        const QRectF track(area.right() - kDemo.rowPadding - kDemo.switchWidth,
                           area.center().y() - kDemo.switchHeight / 2, kDemo.switchWidth,
                           kDemo.switchHeight);
        // A spring can overshoot past 1 or dip below 0, so the colour mix is clamped; at 0.5 each
        // channel, alpha included, lies halfway between the dimmed off colour and green.
        const double on = std::clamp(rows_[i].switchOn.value(now), 0.0, 1.0);
        const QColor off = withOpacity(secondary, kDemo.switchOffOpacity);
        const QColor fill =
            QColor::fromRgbF(off.redF() + (Palette::green().redF() - off.redF()) * on,
                             off.greenF() + (Palette::green().greenF() - off.greenF()) * on,
                             off.blueF() + (Palette::green().blueF() - off.blueF()) * on,
                             off.alphaF() + (1 - off.alphaF()) * on);
        painter.fillPath(capsule(track), fill);
        // The knob's diameter is the track's height minus an inset on each side, and travel is the
        // width left for it to move.
        const qreal knob = kDemo.switchHeight - 2 * kDemo.knobInset;
        const qreal travel = track.width() - 2 * kDemo.knobInset - knob;
        // The knob uses the unclamped value, so a spring's overshoot shows as a small swing of the
        // knob while the colour stays within range.
        const QRectF knobRect(
            track.left() + kDemo.knobInset + travel * rows_[i].switchOn.value(now),
            track.top() + kDemo.knobInset, knob, knob);
        paintDropShadow(painter, knobRect, knob / 2, kDemo.knobShadow);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(knobRect);
        const double check = rows_[i].check.value(now);
        // The check fades in and grows from 60% to full size: at 0.5 it is drawn at half opacity
        // and 80% scale.
        if (check > 0) {
            painter.save();
            painter.setOpacity(check);
            // The check is centred half a row padding and half its own size before the track.
            const QPointF center(track.left() - kDemo.rowPadding / 2 - kDemo.checkSize / 2,
                                 area.center().y());
            painter.translate(center);
            painter.scale(0.6 + 0.4 * check, 0.6 + 0.4 * check);
            paintSymbol(painter, "checkmark.circle.fill", QPointF(0, 0), kDemo.checkSize,
                        Palette::green());
            painter.restore();
        }
        // Dividers go only between rows, and each one starts at the name, past the icon.
        if (i + 1 < rows.size()) {
            paintDivider(painter, QRectF(nameLeft, area.bottom(), area.right() - nameLeft, 1),
                         colors);
        }
    }
    // This removes the card's clip so the border can be stroked.
    painter.restore();
    // The border is inset by half its width, so the whole stroke lies inside the card's shape.
    strokeInnerBorder(painter, insetRoundedRect(card, kDemo.corner, kDemo.borderWidth / 2),
                      kDemo.borderWidth, tinted(label, FillRole::hairline, colors));

    // The caption.
    painter.setFont(systemFont(kDemo.captionSize));
    const QString caption = DemoText::caption();
    const QFontMetricsF metrics(painter.font());
    // The caption's width is the symbol's size, a 5-point gap and the text's advance, and this
    // combined width is centred in the view.
    const qreal captionWidth = kDemo.captionSize + 5 + metrics.horizontalAdvance(caption);
    // The caption starts below the card's shadow, which reaches one blur radius plus the offset
    // past the card's bottom.
    const qreal top =
        card.bottom() + kDemo.shadow.blurRadius + kDemo.shadow.offsetY + kDemo.captionSpacing;
    const qreal left = (width() - captionWidth) / 2;
    // The symbol is centred vertically on the text line.
    paintSymbol(painter, "lock.shield",
                QPointF(left + kDemo.captionSize / 2, top + metrics.height() / 2),
                kDemo.captionSize, secondary);
    painter.setPen(secondary);
    // The rectangle is wider than the text, but the text is left-aligned, so it starts right after
    // the gap.
    drawReadableText(painter,
                     QRectF(left + kDemo.captionSize + 5, top, captionWidth, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, caption);
}

}  // namespace sorvane::ui
