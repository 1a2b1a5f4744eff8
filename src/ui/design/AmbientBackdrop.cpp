#include "ui/design/AmbientBackdrop.h"

#include <QPainter>

#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {

QLinearGradient backdropBand(const QColor& color, const BackdropMetrics& m) {
    QLinearGradient gradient(0, 0, 0, m.bandHeight);
    // Full strength at the top edge, fading along a smoothstep curve whose slope is zero at both
    // ends: neither the top nor the bottom of the band shows a line.
    constexpr int kStops = 12;
    for (int i = 0; i <= kStops; ++i) {
        const qreal t = qreal(i) / kStops;
        const qreal smooth = t * t * (3 - 2 * t);
        gradient.setColorAt(t, withOpacity(color, 1 - smooth));
    }
    return gradient;
}

AmbientBackdrop::AmbientBackdrop(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AmbientBackdrop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), SystemColors::windowBackground(palette()));
    const bool dark = colorScheme(palette()) == ColorScheme::dark;
    const QColor band = dark ? withOpacity(Qt::white, kBackdrop.darkBandWhiteOpacity)
                             : withOpacity(Qt::black, kBackdrop.lightBandBlackOpacity);
    painter.fillRect(QRectF(0, 0, width(), kBackdrop.bandHeight), backdropBand(band));
}

}  // namespace sorvane::ui
