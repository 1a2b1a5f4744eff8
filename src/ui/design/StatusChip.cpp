#include "ui/design/StatusChip.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/design/AccessibleInterface.h"
#include "ui/design/Mirroring.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/SymbolImages.h"
#include "ui/design/Typography.h"

namespace sorvane::ui {
namespace {
QFont labelFont(const StatusChipMetrics& m) { return systemFont(m.labelSize, m.weight); }

qreal symbolWidth(const StatusChipSpec& spec, const StatusChipMetrics& m) {
    return spec.systemImage ? m.symbolSize + m.spacing : 0;
}

// A chip reads as its label, like a text label: a painted widget without an interface of its
// own would be a nameless element to assistive technology.
class ChipAccessible : public QAccessibleWidget {
public:
    explicit ChipAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const StatusChip*>(widget())->spec().label;
        }
        return QAccessibleWidget::text(kind);
    }
};

}  // namespace

QSizeF statusChipSize(const StatusChipSpec& spec, const StatusChipMetrics& m) {
    const QFontMetricsF metrics(labelFont(m));
    const qreal contentHeight = std::max(metrics.height(), spec.systemImage ? m.symbolSize : 0.0);
    return {symbolWidth(spec, m) + metrics.horizontalAdvance(spec.label) + 2 * m.horizontalPadding,
            contentHeight + 2 * m.verticalPadding};
}

void paintStatusChip(QPainter& painter, QPointF origin, const StatusChipSpec& spec,
                     const StatusChipMetrics& m) {
    const QRectF chip(origin, statusChipSize(spec, m));
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    painter.fillPath(capsule(chip), withOpacity(spec.tint, m.fillOpacity));
    // The symbol leads: on the right in a right-to-left line (a flipped painter puts it there
    // by itself).
    const bool mirrored = painter.layoutDirection() == Qt::RightToLeft && !paintsMirrored(painter);
    const auto place = [&chip, mirrored](const QRectF& part) {
        return mirrored ? mirroredRect(chip, part) : part;
    };
    qreal x = chip.left() + m.horizontalPadding;
    if (spec.systemImage) {
        const QRectF symbol(x, chip.center().y() - m.symbolSize / 2, m.symbolSize, m.symbolSize);
        paintSymbol(painter, *spec.systemImage, place(symbol).center(), m.symbolSize, spec.tint,
                    m.weight);
        x += m.symbolSize + m.spacing;
    }
    painter.setFont(labelFont(m));
    painter.setPen(spec.tint);
    const QRectF text(x, chip.top(), chip.right() - m.horizontalPadding - x, chip.height());
    // A label given as it stands ("6 matched") keeps its own order in a right-to-left line; a
    // translated one starts with a letter of its language and runs in that direction.
    drawReadableText(painter, place(text), Qt::AlignCenter,
                     drawnInOrder(spec.label, TextOrder::firstStrong));
    strokeInnerBorder(painter, insetCapsule(chip, m.borderWidth / 2), m.borderWidth,
                      withOpacity(spec.tint, m.borderOpacity));
    painter.restore();
}

StatusChip::StatusChip(const StatusChipSpec& spec, QWidget* parent) : QWidget(parent), spec_(spec) {
    installAccessibleInterface<StatusChip, ChipAccessible>();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StatusChip::setSpec(const StatusChipSpec& spec) {
    const bool renamed = spec.label != spec_.label;
    spec_ = spec;
    if (renamed) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    updateGeometry();
    update();
}

QSize StatusChip::sizeHint() const {
    const QSizeF size = statusChipSize(spec_);
    return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))};
}

void StatusChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QSizeF size = statusChipSize(spec_);
    paintStatusChip(painter, QPointF((width() - size.width()) / 2, (height() - size.height()) / 2),
                    spec_);
}

}  // namespace sorvane::ui
