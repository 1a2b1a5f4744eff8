#include "ui/onboarding/FullDiskAccessDemoView.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/design/AnimationClock.h"
#include "ui/design/DropShadow.h"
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

const DemoMetrics& m = kDemo;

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

qreal captionHeight() { return QFontMetricsF(systemFont(m.captionSize)).height(); }

}  // namespace

FullDiskAccessDemoView::FullDiskAccessDemoView(std::unique_ptr<FullDiskAccessDemo> model,
                                               QWidget* parent)
    : QWidget(parent), model_(std::move(model)), frames_(this, [this](double now) {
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
    follow(false);
    connect(model_.get(), &FullDiskAccessDemo::frameChanged, this,
            [this] { follow(!ReduceMotion::enabled()); });
    installVisibilityHooks(
        this, [this] { model_->start(ReduceMotion::enabled()); }, [this] { model_->stop(); });
}

FullDiskAccessDemoView::~FullDiskAccessDemoView() { model_->stop(); }

FullDiskAccessDemoView::RowMotion FullDiskAccessDemoView::rowMotion(size_t row) const {
    const double now = AnimationClock::shared().now();
    return {rows_[row].highlight.value(now), rows_[row].check.value(now),
            rows_[row].switchOn.value(now)};
}

void FullDiskAccessDemoView::follow(bool animate) {
    const std::array<DemoRow, 3> rows = model_->rows();
    const double now = AnimationClock::shared().now();
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows_[i];
        const double highlight = rows[i].highlighted ? 1 : 0;
        const double check = rows[i].showsCheck ? 1 : 0;
        const double on = rows[i].granted ? 1 : 0;
        if (!animate) {
            row.highlight.set(highlight);
            row.check.set(check);
            row.switchOn.set(on);
            continue;
        }
        if (row.highlight.target() != highlight) {
            row.highlight.animateTo(highlight, Timing::easeInOut(m.highlightDuration), now);
        }
        if (row.check.target() != check) {
            row.check.animateTo(check, Timing::easeInOut(m.highlightDuration), now);
        }
        if (row.switchOn.target() != on) {
            row.switchOn.animateTo(on, Timing::springy(m.switchSpring), now);
        }
    }
    if (animate) {
        frames_.request();
    } else {
        update();
    }
}

QSize FullDiskAccessDemoView::sizeHint() const {
    const qreal card = m.titleBarHeight + 3 * m.rowHeight + 1;
    // The shadow's room above and below the card.
    const qreal reach = 2 * m.shadow.blurRadius + m.shadow.offsetY;
    return {static_cast<int>(std::ceil(m.width + 2 * m.shadow.blurRadius)),
            static_cast<int>(std::ceil(card + reach + m.captionSpacing + captionHeight()))};
}

QRectF FullDiskAccessDemoView::cardRect() const {
    return QRectF((width() - m.width) / 2, m.shadow.blurRadius, m.width,
                  m.titleBarHeight + 3 * m.rowHeight + 1);
}

void FullDiskAccessDemoView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QPalette& colors = palette();
    const QColor label = SystemColors::label(colors);
    const QColor secondary = SystemColors::secondaryLabel(colors);
    const QColor separator = schemeColors(colorScheme(colors)).separator;
    const QRectF card = cardRect();
    const QPainterPath shape = roundedRect(card, m.corner);

    // The window.
    paintDropShadow(painter, card, m.corner, m.shadow);
    painter.fillPath(shape, SystemColors::controlBackground(colors));
    painter.save();
    painter.setClipPath(shape);
    const QRectF titleBar(card.left(), card.top(), card.width(), m.titleBarHeight);
    painter.fillRect(titleBar, withOpacity(label, m.titleBarFillOpacity));
    qreal x = card.left() + m.rowPadding;
    painter.setPen(Qt::NoPen);
    for (const auto& rgb : m.windowDotColors) {
        painter.setBrush(QColor::fromRgbF(rgb[0], rgb[1], rgb[2]));
        painter.drawEllipse(
            QRectF(x, titleBar.center().y() - m.windowDot / 2, m.windowDot, m.windowDot));
        x += m.windowDot + m.windowDotSpacing;
    }
    painter.setFont(systemFont(m.titleSize, QFont::DemiBold));
    painter.setPen(secondary);
    painter.drawText(QRectF(x, titleBar.top(), card.right() - x - m.rowPadding, titleBar.height()),
                     Qt::AlignCenter, DemoText::title());
    painter.fillRect(QRectF(card.left(), titleBar.bottom(), card.width(), 1), separator);

    // The rows.
    const std::array<DemoRow, 3> rows = model_->rows();
    const double now = AnimationClock::shared().now();
    for (size_t i = 0; i < rows.size(); ++i) {
        const DemoRow& row = rows[i];
        const QRectF area(card.left(), titleBar.bottom() + 1 + i * m.rowHeight, card.width(),
                          m.rowHeight);
        const double highlight = rows_[i].highlight.value(now);
        if (highlight > 0) {
            painter.fillPath(roundedRect(area.adjusted(m.highlightInset, m.highlightInset / 2,
                                                       -m.highlightInset, -m.highlightInset / 2),
                                         m.highlightCorner),
                             withOpacity(Palette::blue(), m.highlightOpacity * highlight));
        }
        const QRectF icon(area.left() + m.rowPadding, area.center().y() - m.iconSide / 2,
                          m.iconSide, m.iconSide);
        painter.fillPath(roundedRect(icon, m.iconCorner),
                         row.isSorvane ? withOpacity(Palette::blue(), m.ownIconFillOpacity)
                                       : withOpacity(label, m.otherIconFillOpacity));
        paintSymbol(painter, rowSymbol(row.app), icon.center(), m.iconSymbolSize,
                    row.isSorvane ? Palette::blue() : secondary);
        painter.setFont(systemFont(m.nameSize, row.isSorvane ? QFont::DemiBold : QFont::Normal));
        painter.setPen(label);
        const qreal nameLeft = icon.right() + m.rowPadding;
        painter.drawText(QRectF(nameLeft, area.top(), area.width() / 2, area.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, row.name);

        // The switch at the trailing edge, the check before it.
        const QRectF track(area.right() - m.rowPadding - m.switchWidth,
                           area.center().y() - m.switchHeight / 2, m.switchWidth, m.switchHeight);
        const double on = std::clamp(rows_[i].switchOn.value(now), 0.0, 1.0);
        const QColor off = withOpacity(secondary, m.switchOffOpacity);
        const QColor fill =
            QColor::fromRgbF(off.redF() + (Palette::green().redF() - off.redF()) * on,
                             off.greenF() + (Palette::green().greenF() - off.greenF()) * on,
                             off.blueF() + (Palette::green().blueF() - off.blueF()) * on,
                             off.alphaF() + (1 - off.alphaF()) * on);
        painter.fillPath(capsule(track), fill);
        const qreal knob = m.switchHeight - 2 * m.knobInset;
        const qreal travel = track.width() - 2 * m.knobInset - knob;
        const QRectF knobRect(track.left() + m.knobInset + travel * rows_[i].switchOn.value(now),
                              track.top() + m.knobInset, knob, knob);
        paintDropShadow(painter, knobRect, knob / 2, m.knobShadow);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(knobRect);
        const double check = rows_[i].check.value(now);
        if (check > 0) {
            painter.save();
            painter.setOpacity(check);
            const QPointF center(track.left() - m.rowPadding / 2 - m.checkSize / 2,
                                 area.center().y());
            painter.translate(center);
            painter.scale(0.6 + 0.4 * check, 0.6 + 0.4 * check);
            paintSymbol(painter, "checkmark.circle.fill", QPointF(0, 0), m.checkSize,
                        Palette::green());
            painter.restore();
        }
        if (i + 1 < rows.size()) {
            painter.fillRect(QRectF(nameLeft, area.bottom(), area.right() - nameLeft, 1),
                             separator);
        }
    }
    painter.restore();
    strokeInnerBorder(painter, insetRoundedRect(card, m.corner, m.borderWidth / 2), m.borderWidth,
                      withOpacity(label, m.borderOpacity));

    // The caption.
    painter.setFont(systemFont(m.captionSize));
    const QString caption = DemoText::caption();
    const QFontMetricsF metrics(painter.font());
    const qreal captionWidth = m.captionSize + 5 + metrics.horizontalAdvance(caption);
    const qreal top = card.bottom() + m.shadow.blurRadius + m.shadow.offsetY + m.captionSpacing;
    const qreal left = (width() - captionWidth) / 2;
    paintSymbol(painter, "lock.shield",
                QPointF(left + m.captionSize / 2, top + metrics.height() / 2), m.captionSize,
                secondary);
    painter.setPen(secondary);
    painter.drawText(QRectF(left + m.captionSize + 5, top, captionWidth, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, caption);
}

}  // namespace sorvane::ui
