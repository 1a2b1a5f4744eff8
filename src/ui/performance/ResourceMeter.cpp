#include "ui/performance/ResourceMeter.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/design/LinearProgressBar.h"
#include "ui/design/ToneLabel.h"
#include "ui/design/Typography.h"
#include "ui/performance/LiveResourcesStyle.h"

namespace sorvane::ui {

ResourceMeter::ResourceMeter(const QString& name, const QColor& tint, QWidget* parent)
    : QWidget(parent),
      title_(textLabel({}, kLiveResources.labelSize, QFont::Medium, LabelTone::secondary)),
      detail_(textLabel({}, kLiveResources.labelSize, QFont::DemiBold)),
      bar_(new LinearProgressBar(tint, kLinearProgress, this)) {
    setObjectName(name);
    title_->setObjectName(name + QStringLiteral(".title"));
    detail_->setObjectName(name + QStringLiteral(".detail"));
    bar_->setObjectName(name + QStringLiteral(".bar"));
    // The figure reads as written ("13%", "9 GB of 24 GB"), also in a right-to-left line, whose
    // own order would put "of" after the second count.
    detail_->setTextOrder(TextOrder::leftToRight);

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
    // Each size whole in its place, also where its unit is written right to left.
    detail_->setText(meter.detail.text, meter.detail.values);
    bar_->setFill(meter.fill);
    // The bar is read by its title, with the figure as its value text.
    bar_->setAccessibleName(meter.title);
}

}  // namespace sorvane::ui
