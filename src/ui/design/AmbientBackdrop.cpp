#include "ui/design/AmbientBackdrop.h"

#include <QPainter>

#include "ui/design/Metrics.h"
#include "ui/design/Palette.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {

AmbientBackdrop::AmbientBackdrop(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AmbientBackdrop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), SystemColors::windowBackground(palette()));
    const bool dark = colorScheme(palette()) == ColorScheme::dark;
    const QColor band = dark ? withOpacity(Qt::white, kBackdrop.darkBandWhiteOpacity)
                             : withOpacity(Qt::black, kBackdrop.lightBandBlackOpacity);
    painter.fillRect(QRectF(0, 0, width(), kBackdrop.bandHeight), band);
}

}  // namespace sorvane::ui
