#include "ui/performance/ResourceMeter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "ui/design/Shapes.h"
#include "ui/design/Theme.h"
#include "ui/design/Typography.h"
#include "ui/performance/LiveResourcesStyle.h"

namespace sorvane::ui {

MeterBar::MeterBar(const QColor& tint, QWidget* parent) : QProgressBar(parent), tint_(tint) {
    setRange(0, 1000);
    setTextVisible(false);
    setFixedHeight(kLiveResources.barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MeterBar::setFill(double fill) {
    fill_ = fill;
    setValue(static_cast<int>(std::lround(fill * 1000)));
    update();
}

QSize MeterBar::sizeHint() const { return {120, kLiveResources.barHeight}; }
QSize MeterBar::minimumSizeHint() const {
    return {kLiveResources.barHeight, kLiveResources.barHeight};
}

void MeterBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF track = rect();
    const qreal radius = track.height() / 2;
    painter.setBrush(schemeColors(colorScheme(palette())).separator);
    painter.drawRoundedRect(track, radius, radius);
    if (fill_ <= 0) return;
    // A sliver narrower than the bar's height would not be round: it is drawn that wide.
    QRectF filled = track;
    filled.setWidth(std::max(track.height(), track.width() * fill_));
    painter.setBrush(tint_);
    painter.drawRoundedRect(filled, radius, radius);
}

ResourceMeter::ResourceMeter(const QString& name, const QColor& tint, QWidget* parent)
    : QWidget(parent),
      title_(new QLabel(this)),
      detail_(new QLabel(this)),
      bar_(new MeterBar(tint, this)) {
    setObjectName(name);
    title_->setObjectName(name + QStringLiteral(".title"));
    detail_->setObjectName(name + QStringLiteral(".detail"));
    bar_->setObjectName(name + QStringLiteral(".bar"));

    title_->setFont(systemFont(kLiveResources.labelSize, QFont::Medium));
    QPalette secondary = title_->palette();
    secondary.setColor(QPalette::WindowText, SystemColors::secondaryLabel(secondary));
    title_->setPalette(secondary);
    detail_->setFont(systemFont(kLiveResources.labelSize, QFont::DemiBold));

    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(title_);
    line->addStretch(1);
    line->addWidget(detail_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kLiveResources.meterRowSpacing);
    layout->addLayout(line);
    layout->addWidget(bar_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ResourceMeter::setMeter(const MeterPresentation& meter) {
    title_->setText(meter.title);
    detail_->setText(meter.detail);
    bar_->setFill(meter.fill);
    // The bar is read by its title, with the figure as its value text.
    bar_->setAccessibleName(meter.title);
}

}  // namespace sorvane::ui
