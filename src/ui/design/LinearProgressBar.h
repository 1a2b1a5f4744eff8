#pragma once

#include <QColor>
#include <QProgressBar>

#include "ui/design/Metrics.h"

namespace sorvane::ui {

// The width of the fill of a bar `width` wide and `height` high at `fill` (clamped to 0…1, not a
// number counting as 0), by the style's minimum.
qreal linearProgressFillWidth(qreal width, qreal height, double fill,
                              const LinearProgressMetrics& style);

// The platform's determinate linear progress bar: a thin capsule filled in a tint to the share
// given from its leading edge (the right one in a right-to-left window), over a faint track,
// taking the width it is given. It stays a progress bar for assistive technology (its value is
// the share in thousandths).
class LinearProgressBar final : public QProgressBar {
    Q_OBJECT

public:
    explicit LinearProgressBar(const QColor& tint,
                               const LinearProgressMetrics& style = kLinearProgress,
                               QWidget* parent = nullptr);
    // The fill, 0 to 1 (clamped).
    void setFill(double fill);
    double fill() const { return fill_; }
    void setTint(const QColor& tint);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const LinearProgressMetrics& style_;
    QColor tint_;
    double fill_ = 0;
};

}  // namespace sorvane::ui
